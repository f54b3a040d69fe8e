-- A distributed case whose initial petition named its lawyer: its plaintiff
-- has nobody yet, so linking lawyers to its parties proposes her.
update tblProcesso
   set intAdvogadoAutorId = 3
 where intProcessoId = 127 and intMunicipioComarcaId = 2101;
