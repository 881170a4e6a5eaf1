"""The outlines that panels, buttons and cards are cut to."""


def slanted(width, height, lean, inset=0):
    """A parallelogram that leans right by `lean` over its height."""
    drift = lean * inset / height
    return [(lean + inset - drift, inset), (width - inset - drift, inset),
            (width - lean - inset + drift, height - inset), (inset + drift, height - inset)]


def chamfered(width, height, cut, inset=0):
    """A rectangle with its upper left and lower right corners cut off."""
    near, right, bottom, corner = inset, width - inset, height - inset, cut + inset * 0.42
    return [(corner, near), (right, near), (right, height - corner), (width - corner, bottom), (near, bottom), (near, corner)]
