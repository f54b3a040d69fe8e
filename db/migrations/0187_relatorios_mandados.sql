-- What the writ reports read (the filter "Selecionar Data, Vara e Oficial de
-- Justiça" and its eight reports), for the roles whose menus open them: the
-- registry office's "Submenu Mandados", the central of writs' reports, the
-- bailiff's reports and the magistrate's "Relatório de Expedientes / Oficial
-- de Justiça". Reads only; every case table among them stays under its
-- secrecy row policy. Grants add to what a role holds and can run again.

-- The writ, its steps and its bailiffs, from the writ up to the registry
-- office of its case: every report.
grant select on tblMandado, tblMandadoHistorico, tblMandadoHistoricoSituacao, tblMandadoOficialJustica,
    tblOficialJustica, tblCartorioOficialJustica,
    tblProcesso, tblProcessoReferencia, tblDistribuicao,
    tblCartorio, tblVaraCartorio, tblVara, tblMunicipio, tblConfig
    to "rolCartorio", "rolMagistrado", "rolCentralMandados", "rolOficialJustica";

-- The bailiff's zone, the writ's template and group, and the case's next
-- hearing: the writ-by-writ reports, which the magistrate's menu does not
-- reach.
grant select on tblZonaGeografica, tblDocumentoModelo, tblDocumentoGrupo, tblAudiencia
    to "rolCartorio", "rolCentralMandados", "rolOficialJustica";
