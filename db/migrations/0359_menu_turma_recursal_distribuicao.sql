-- On an appeal panel the distribution profile sees the panel's own menu
-- ("Turma Recursal", the court's menu of a first-instance district), whose
-- "Consultar Sessão" lists the sessions and whose "Controlar Mandado"
-- follows a case's writs. The distribution role reads what those two
-- screens read when they open; every case table keeps its secrecy policy,
-- and writs are still written only through the writ procedures.
grant select on ViewComarca, ViewTermo, tblAudiencia,
    tblMandadoHistorico, tblMandadoParte, tblMandadoNumeroAntigo, tblMandadoHistoricoSituacao,
    tblTipoOutraParte, tblOficialJustica, tblZonaGeografica, tblDocumentoModelo, tblDocumentoGrupo,
    tblProcessoTestemunha, tblTransferenciaLote, tblTransferenciaDocumento
    to "rolDistribuicao";
