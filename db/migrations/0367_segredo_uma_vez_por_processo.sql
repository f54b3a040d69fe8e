-- The active-case lists of a whole sector or registry office read a case's
-- secrecy once. Read through the row policies, each case's row, reference,
-- status and distribution ask again whether the case may be seen, and a
-- secret case runs the rule once per table: on an office of hundreds of
-- thousands of cases that was most of the time (seconds), and the planner
-- could neither hash the joins nor share the work with parallel workers. The
-- owner's functions below read the four tables past the policies and apply
-- the case's own rule (open, or a secret the session may see) once per
-- case; the other rows follow the case, as their policies say.

-- The rule reads tables only: safe in a parallel worker.
alter function fnPodeVerSegredoProcesso(tpEscopoSegredo, integer, integer) parallel safe;

-- The located set of one sector (see fnProcessosAtivosLocalizados).
create function fnProcessosAtivosNoSetor(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                    p_intSetorId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    set work_mem = '64MB'
    as $$
declare
    v_cartorios integer[];
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    v_cartorios := array(select ms.intCartorioId
                           from tblMunicipioSetor ms
                          where ms.intMunicipioId = p_intMunicipioComarcaId and ms.intCartorioId is not null
                          group by ms.intCartorioId
                         having min(ms.intSetorId) = p_intSetorId);
    return query
    select p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0'), psh.intProcessoStatusId,
           (select ps.strProcessoStatus::text from tblProcessoStatus ps
             where ps.intProcessoStatusId = psh.intProcessoStatusId),
           d.intVaraId,
           (select v.strVara::text from tblVara v
             where v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId),
           p_intSetorId,
           pr.intMovimentoRemessaId, pr.intMovimentoRecebimentoId
      from (select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, c.bolSegredoJustica,
                   false as daSecretaria
              from tblProcesso c
             where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId = p_intSetorId
            union all
            select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, c.bolSegredoJustica, true
              from tblProcesso c
             where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId is null
               and cardinality(v_cartorios) > 0) p
      join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId
                                   and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                          and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                            and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where psh.intProcessoStatusId in (1, 2)
       and (p.bolSegredoJustica <> 'S' or fnPodeVerSegredoProcesso(v_escopo, p.intProcessoId, p.intMunicipioComarcaId))
       and coalesce(pr.intMovimentoRemessaId, 0) <= coalesce(pr.intMovimentoRecebimentoId, 0)
       and (not p.daSecretaria or d.intCartorioId = any(v_cartorios))
       and (p_intVaraId is null or d.intVaraId = p_intVaraId);
end
$$;

revoke execute on function fnProcessosAtivosNoSetor(integer, integer, integer) from public;
grant execute on function fnProcessosAtivosNoSetor(integer, integer, integer)
    to "rolCartorio", "rolVara", "rolContadoria", "rolDistribuicao", "rolPartJudicial", "rolAvalJudicial",
       "rolPsicossocial";

-- One sector's located set is the owner's function's.
create or replace function fnProcessosAtivosLocalizados(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                        p_intSetorId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    if coalesce(p_intSetorId, 0) <= 0 then
        return query
        select a.* from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId) a
         where p_intVaraId is null or a.intVaraId = p_intVaraId;
        return;
    end if;
    return query select * from fnProcessosAtivosNoSetor(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId);
end
$$;

-- The registry office's active cases that lie with it (not in transit),
-- newest first: the batch archiving's list.
create function fnProcessosAtivosNoCartorio(p_intMunicipioComarcaId integer, p_intCartorioId integer)
    returns table (intProcessoId integer, dtaDistribuicao timestamp, dtaAbertura timestamp, strCartorio text,
                   strTipoAcao text, StrClasseCnjDescricao text, strProcessoStatus text, strNumeroUnico text)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    set work_mem = '64MB'
    as $$
declare
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    return query
    select p.intProcessoId, d.dtaDistribuicao, p.dtaAbertura, c.strCartorio::text,
           coalesce(ta.strTipoAcao, 'NÃO DISPONÍVEL')::text,
           coalesce(cc.strClasseCNJDescricao, cc.strClasseCNJ, 'NÃO DISPONÍVEL')::text,
           s.strProcessoStatus::text, lpad(coalesce(p.strNumeroUnico, ''), 25, '0')
      from tblProcesso p
      join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId
                                  and r.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId
                            and d.intMunicipioComarcaId = r.intMunicipioComarcaId
      join tblCartorio c on c.intCartorioId = d.intCartorioId and c.intMunicipioComarcaId = d.intMunicipioComarcaId
      join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId
                                       and h.intMunicipioComarcaId = r.intMunicipioComarcaId
      join tblProcessoStatus s on s.intProcessoStatusId = h.intProcessoStatusId
      left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId
      left join tblClasseCNJ cc on cc.intClasseCNJId = p.intClasseCNJId
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId and d.intCartorioId = p_intCartorioId
       and (p.bolSegredoJustica <> 'S' or fnPodeVerSegredoProcesso(v_escopo, p.intProcessoId, p.intMunicipioComarcaId))
       and h.intProcessoStatusId in (1, 2)
       and coalesce(r.intMovimentoRemessaId, 0) <= coalesce(r.intMovimentoRecebimentoId, 0)
     order by p.dtaAbertura desc;
end
$$;

-- The secretariat's menu (which the magistrate's profile also shows on an
-- appeal panel) and the external distribution's.
revoke execute on function fnProcessosAtivosNoCartorio(integer, integer) from public;
grant execute on function fnProcessosAtivosNoCartorio(integer, integer)
    to "rolCartorio", "rolMagistrado", "rolDistribuicaoExterna";
