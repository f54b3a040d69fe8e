-- What the menu items open, as each menu role reaches them, that the roles did
-- not hold yet.

-- "rolOperador" shows the administration menu as "rolAdministracao" does, so
-- its petition screens ("Alterar / Excluir Petição Intermediária", "Alterar
-- Petição Inicial") need the same rights.
do $$
begin
    execute 'grant execute on function sp_AlterarPeticaoInicial to "rolOperador"';
    grant execute on function fnDataPlantaoValida(integer, timestamp) to "rolOperador";
    grant insert, update, delete on tblProcessoAssunto to "rolOperador";
    grant execute on function fnTravarAssuntosProcesso(integer, integer),
        sp_CadastrarProcessoAssunto(integer, integer, integer, text, integer),
        fnMoverProcessoAssunto(integer, integer, integer, integer),
        fnRemoverProcessoAssunto(integer, integer)
        to "rolOperador";
    execute 'grant execute on function SP_CadastrarPeticaoIntermediaria to "rolOperador"';
    execute 'grant execute on function SP_ExcluirPeticaoIntermediaria to "rolOperador"';
    grant select on tblPeticaoIntermediariaNumeroAntigo to "rolOperador";
end
$$;

-- The sending of intermediate petitions (pre-distribution) offers the
-- district's destination sectors; the active-cases reports of the court menu
-- list the district's registry-office sectors.
grant select on tblMunicipioSetor to "rolPreDistribuicao", "rolVara";

-- The document variables that the system configuration writes are statements
-- over a case's data, and "Testa SQL" runs each one (read-only) on a case
-- before it is saved: the configuration reads what a case form reads, under
-- the same secrecy of the rows.
grant select on tblProcesso, tblProcessoParte, tblProcessoParteAdvogado, tblDistribuicao,
    tblProcessoReferencia, tblProcessoStatusHistorico, viewProcesso, tblCartaPrecatoria, tblCustas,
    tblInquerito, tblMovimentacao, tblMovimento, tblPeticaoIntermediaria, tblProcessoArma,
    tblProcessoAssunto, tblProcessoCda, tblProcessoDocumento, tblProcessoLocalizacao,
    tblProcessoObjeto, tblProcessoOrigem, tblProcessoParteArtigo, tblProcessoParteHistorico,
    tblProcessoValor, tblProcessoApenso, tblConexao
    to "rolConfiguracao";
