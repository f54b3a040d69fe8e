-- The subject a new case receives with its distribution.
--
-- The initial petition names the case's national subject on its
-- classification tab, and the case leaves the distribution desk with it: a
-- case without a subject cannot be sent on. The desk that distributes holds
-- no right on the subjects of cases already there (that is the case
-- registration's), so the link goes through this function, which gives a
-- subject only to a case the calling transaction itself has just written:
-- the distribution of that same "Distribuir", before it commits.

create or replace function fnAssuntoDaDistribuicao(
    p_intProcessoId integer,
    p_intMunicipioComarcaId integer,
    p_intAssuntoId integer,
    p_strProcessoAssunto text,
    p_intUsuarioId integer)
    returns table (intProcessoAssuntoId integer, erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
as $$
declare
    v_xmin bigint;
    v_atual bigint;
    v_transacao bigint;
begin
    select p.xmin::text::bigint into v_xmin
      from tblProcesso p
     where p.intProcessoId = p_intProcessoId
       and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if not found then
        return query select null::integer, 1, 'Processo não encontrado.'::text;
        return;
    end if;
    -- The row's writer as a full transaction id: the one of the epoch nearest
    -- to this transaction's (a sub-transaction's id may lie after it). A row
    -- written by another transaction still open is not seen here, so a writer
    -- still in progress is this transaction or one of its sub-transactions.
    v_atual := pg_current_xact_id()::text::bigint;
    v_transacao := ((v_atual >> 32) << 32) | v_xmin;
    if v_transacao - v_atual > 2147483648 then
        v_transacao := v_transacao - 4294967296;
    elsif v_atual - v_transacao > 2147483648 then
        v_transacao := v_transacao + 4294967296;
    end if;
    if v_transacao < 0
       or pg_xact_status(v_transacao::text::xid8) is distinct from 'in progress' then
        return query select null::integer, 1,
            'O assunto é dado ao processo na sua distribuição; depois, pelo cadastro do processo.'::text;
        return;
    end if;
    return query
        select s.intProcessoAssuntoId, s.erro, s.MSG
          from sp_CadastrarProcessoAssunto(p_intProcessoId, p_intMunicipioComarcaId, p_intAssuntoId,
                                           p_strProcessoAssunto, p_intUsuarioId) s;
end;
$$;

revoke execute on function fnAssuntoDaDistribuicao(integer, integer, integer, text, integer) from public;

-- The menus whose initial petition distributes a new case.
grant execute on function fnAssuntoDaDistribuicao(integer, integer, integer, text, integer)
    to "rolPreDistribuicao", "rolDistribuicaoExterna";
