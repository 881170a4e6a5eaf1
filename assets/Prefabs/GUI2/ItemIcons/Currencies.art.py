from treasure import CURRENCIES, icon

for name, body in CURRENCIES.items():
    icon(name, body)
