-- The active-case reports of one sector or one court read only that
-- sector's or that court's cases. The located set of the whole district
-- placed every active case before the filter (seconds on a district of a
-- million cases, even for a sector that holds none): a function with its own
-- settings is not inlined, so no filter reaches inside it.
--
-- The court's and the status's names are read per case rather than joined:
-- joined, both tables met the cases through the district's id alone (every
-- row of the district is of the same district) and the planner multiplied
-- the cases by the courts before it looked at the distribution.

create or replace function fnProcessosAtivosLocalizados(p_intMunicipioComarcaId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language sql stable
    set search_path = public, pg_temp
    as $$
select p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0'), psh.intProcessoStatusId,
       (select ps.strProcessoStatus from tblProcessoStatus ps
         where ps.intProcessoStatusId = psh.intProcessoStatusId),
       d.intVaraId,
       (select v.strVara from tblVara v
         where v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId),
       case when coalesce(pr.intMovimentoRemessaId, 0) > coalesce(pr.intMovimentoRecebimentoId, 0) then null
            else coalesce(p.intSetorId,
                          (select min(ms.intSetorId) from tblMunicipioSetor ms
                            where ms.intMunicipioId = p_intMunicipioComarcaId
                              and ms.intCartorioId = d.intCartorioId))
       end,
       pr.intMovimentoRemessaId, pr.intMovimentoRecebimentoId
  from tblProcessoReferencia pr
  join tblProcesso p on p.intProcessoId = pr.intProcessoId and p.intMunicipioComarcaId = pr.intMunicipioComarcaId
  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                      and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId
  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                        and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
 where pr.intMunicipioComarcaId = p_intMunicipioComarcaId
   and psh.intProcessoStatusId in (1, 2)
$$;

-- A case lies in sector S when it does not travel and either it was last
-- received in S, or it was never received anywhere (intSetorId NULL) and S
-- is the first sector of its registry office. Both branches start from the
-- case's sector index; the second only when some office of the district has
-- S as its first sector. Sector 0 or none: every sector.
create or replace function fnProcessosAtivosLocalizados(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                        p_intSetorId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_cartorios integer[];
begin
    if coalesce(p_intSetorId, 0) <= 0 then
        return query
        select a.* from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId) a
         where p_intVaraId is null or a.intVaraId = p_intVaraId;
        return;
    end if;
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
      from (select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, false as daSecretaria
              from tblProcesso c
             where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId = p_intSetorId
            union all
            select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, true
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
       and coalesce(pr.intMovimentoRemessaId, 0) <= coalesce(pr.intMovimentoRecebimentoId, 0)
       and (not p.daSecretaria or d.intCartorioId = any(v_cartorios))
       and (p_intVaraId is null or d.intVaraId = p_intVaraId);
end
$$;

-- The report over the located set of the sector or court asked, as before.
create or replace function fnRelatorioProcessosAtivos(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                      p_intSetorId integer, p_chrTipo text,
                                                      p_bolPorSetor boolean)
    returns table (strNumeroUnico text, strProcessoStatus text, dtaRemessaDDMMAAAA text,
                   dtaRecebimentoDDMMAAAA text, parteAtiva text, partePassiva text, intProcessoId integer,
                   strVara text, strSetor text, qtd bigint)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    if p_chrTipo is null or upper(p_chrTipo) not in ('A', 'S') then
        raise exception 'Tipo de relatório inválido: use A (analítico) ou S (sintético).' using errcode = '22023';
    end if;
    if upper(p_chrTipo) = 'A' then
        return query
        select a.strNumeroUnico, a.strProcessoStatus, fnData103(mr.dtaMovimento), fnData103(mc.dtaMovimento),
               partes.ativa::text, partes.passiva::text,
               a.intProcessoId, a.strVara, s.strSetor::text, null::bigint
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) a
          join tblSetor s on s.intSetorId = a.intSetorId
          -- Both sides' names in one reading of the case's parties.
          cross join lateral (
              select string_agg(pa.strParte, ', ' order by pa.strParte) filter (where pp.bolParteAutora = 'S') as ativa,
                     string_agg(pa.strParte, ', ' order by pa.strParte) filter (where pp.bolParteAutora = 'N') as passiva
                from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId
               where pp.intProcessoId = a.intProcessoId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                 and pp.bolParteExcluida = 'N') partes
          left join tblMovimento mr on mr.intMovimentoId = a.intMovimentoRemessaId
                                   and mr.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join tblMovimento mc on mc.intMovimentoId = a.intMovimentoRecebimentoId
                                   and mc.intMunicipioComarcaId = p_intMunicipioComarcaId
         order by case when p_bolPorSetor then s.strSetor else a.strVara end, a.strNumeroUnico;
    else
        return query
        select null::text, null::text, null::text, null::text, null::text, null::text, null::integer,
               case when p_bolPorSetor then null else a.strVara end,
               case when p_bolPorSetor then s.strSetor::text end, count(*)
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) a
          join tblSetor s on s.intSetorId = a.intSetorId
         group by 8, 9
         order by 8, 9;
    end if;
end
$$;

revoke execute on function fnProcessosAtivosLocalizados(integer, integer, integer) from public;
grant execute on function fnProcessosAtivosLocalizados(integer, integer, integer)
    to "rolCartorio", "rolVara", "rolContadoria", "rolDistribuicao", "rolPartJudicial", "rolAvalJudicial",
       "rolPsicossocial";
