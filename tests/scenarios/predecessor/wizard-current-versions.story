# The wizard offers the five versions of each product that it takes over, 9.20 to 9.24; the importers of the earlier
# versions stand beside them, but no window offers them.
open prevod
expect shown "Zdrojová data jsou ve formátu:"
expect enabled "PELMAR 9.20" "PELMAR 9.24" "LANTRA 9.20" "LANTRA 9.24"
expect hidden "Pelmar 9.14" "Pelmar 9.19" "Lantra 9.14" "Lantra 9.19"
screenshot predecessor-wizard-versions
press Storno
