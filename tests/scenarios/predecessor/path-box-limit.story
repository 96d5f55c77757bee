# The path box takes at most fifty characters from the keyboard: what is typed beyond them is not taken, as in any box
# that holds no more, and nothing is said of it.
open prevod
type "Zadejte cestu ke zdrojovým datům:" 12345678901234567890123456789012345678901234567890XYZ
expect "Zadejte cestu ke zdrojovým datům:" 12345678901234567890123456789012345678901234567890
screenshot predecessor-path-box-limit
press Storno
