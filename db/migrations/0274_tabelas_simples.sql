-- The simple reference tables kept from the system configuration menu: the
-- civil states, the case phases, the schooling levels, the party
-- qualifications, the writ situations, the judge situations and the kinds of
-- hearing, event, object, participation, petition and party
-- document. Their forms read, add, change and delete rows;
-- every screen keeps reading them as before.

grant select, insert, update, delete on tblEstadoCivil, tblProcessoFase, tblGrauInstrucao,
    tblQualificacao, tblMandadoHistoricoSituacao, tblTipoSituacaoJuiz, tblTipoAudiencia,
    tblTipoEvento, tblTipoObjeto, tblTipoParticipacao, tblTipoPeticao, tblTipoDocumento
    to "rolConfiguracao";

-- The printed list of the courts names each court's nature.
grant select on tblNaturezaTipoVara to "rolConfiguracao";
