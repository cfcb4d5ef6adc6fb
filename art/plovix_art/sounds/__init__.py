"""The music and the effects, and the synthesiser that plays them."""
