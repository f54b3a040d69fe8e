-- The complete record report is on the reports menu of the precatory and
-- inquiry centrals, the accounting, pre-distribution and distribution too;
-- its condition builder chooses the cases through the cases-by-party-and-
-- lawyer view.
grant select on viewProcessoParteAdvogado to "rolCentraldePrecatria", "rolCentralInquerito",
    "rolContadoria", "rolPreDistribuicao", "rolDistribuicao";
