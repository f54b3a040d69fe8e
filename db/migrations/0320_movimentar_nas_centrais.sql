-- "Movimentar Processo" of the central of letters rogatory and of the
-- central of inquiries opens the movement form the registry office uses:
-- what that form reads and runs goes to the two centrals' roles too.
grant select on tblMovimentoProcessoParte, tblPublicacao, tblProtocoloProcessoConcluso,
    tblQuantidadeDistribuicao
    to "rolCentraldePrecatria", "rolCentralInquerito";
grant insert on tblPublicacao to "rolCentraldePrecatria", "rolCentralInquerito";
grant execute on function fnJuizMovimentacao(integer, integer), fnPerfisDoUsuario(integer),
    fnSetorTemPerfil(integer, integer),
    sp_MovimentarProcesso_Lote(text, integer, integer, text, text, text, integer, text,
        integer, timestamp, integer, integer, integer, integer, text, timestamp, integer, timestamp, text, integer,
        integer, text, integer, text, text, text, text, integer, integer, text, timestamp, integer, integer, integer,
        text),
    sp_VincularArtigoMovimento(integer, integer, integer[], integer),
    sp_AlterarClasseCNJ(integer, integer, integer, integer, text, integer, text)
    to "rolCentraldePrecatria", "rolCentralInquerito";

-- "Relatório de Movimentações" of the central of letters rogatory opens the
-- registry office's movements report, which walks the type tree.
grant execute on function sp_arvore_movimento_cnj(integer) to "rolCentraldePrecatria";
grant select on tblNaturezaTipoVara, tblClasseTipoAcao, tblNaturezaClasse to "rolCentraldePrecatria";
