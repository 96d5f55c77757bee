# Among the open windows the kinds, the series and the postal codes go by their short captions.
open CisDokl
open CisRady
open CisPsc
open CisIco
page "DOKL.ŘADA"
expect window "Dokladová řada"
page "ČIS.ŘADY"
expect window "Číselník číselných řad"
page "ČIS.PSČ"
expect window "Číselník PSČ"
screenshot lists-short-captions
