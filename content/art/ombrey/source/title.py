"""The stage's title background: Ombrey in the mist at dusk (content/art/shell/title/ombrey)."""


def build():
    pass
