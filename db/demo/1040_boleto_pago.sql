-- The demonstration slip 21010000001-0 was paid at the bank before its
-- petition is filed, as initial costs are: the case it pays for carries no
-- open costs when it is archived or written off.
update tblBoleto set intBoletoStatusId = 2
 where intNumeroBoleto = 21010000001 and intMunicipioComarcaId = 2101 and intBoletoStatusId = 1;
