-- The prisoner and seized-items reports: the weapons, objects and values of
-- a district's cases, and the provisional-prison control (each party's
-- current custody situation, with its days in that situation and whether a
-- sentence guide was issued).
--
-- Both run with the caller's rights, so the secret-case rules of the row
-- security hold for them as for any plain query.

-- The items seized in the cases of one registry office (NULL: all offices
-- of the district) and of one current case status (NULL: any status), one
-- row per item, ordered by case.
create or replace function SP_Relatorio_ArmaObjetoValor(p_intMunicipioComarcaId integer,
                                                        p_intCartorioId integer,
                                                        p_intProcessoStatusId integer)
    returns table (intProcessoId integer, strNumeroUnico text, strCompetenciaNatureza text,
                   StrClasseCNJTipoAcao text, strNumeroInquerito text, strTipo text, strItem text)
    language sql stable
    set search_path = public, pg_temp
    as $$
with casos as (
    select p.intProcessoId, p.intMunicipioComarcaId,
           lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,
           concat_ws(' / ', co.strCompetencia, na.strNatureza) as strCompetenciaNatureza,
           coalesce(cl.strClasseCNJ, ta.strTipoAcao) as StrClasseCNJTipoAcao
      from tblProcesso p
      join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId
                                  and r.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId
                            and d.intMunicipioComarcaId = r.intMunicipioComarcaId
      left join tblProcessoStatusHistorico h
             on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId
            and h.intMunicipioComarcaId = r.intMunicipioComarcaId
      left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId
      left join tblNatureza na on na.intNaturezaId = p.intNaturezaId
      left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId
      left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId
       and (p_intCartorioId is null or d.intCartorioId = p_intCartorioId)
       and (p_intProcessoStatusId is null or h.intProcessoStatusId = p_intProcessoStatusId)
), itens as (
    select a.intProcessoId, a.intMunicipioComarcaId, a.strNumeroInquerito, 1 as ordem,
           'Arma'::text as strTipo, a.intProcessoArmaId as id,
           concat_ws(' - ', t.strTipoArma, a.strArma, a.strMarca, a.strModelo,
                     'Registro ' || a.strNumeroRegistro, 'Série ' || a.strNumeroSerie) as strItem
      from tblProcessoArma a
      left join tblTipoArma t on t.intTipoArmaId = a.intTipoArmaId
    union all
    select o.intProcessoId, o.intMunicipioComarcaId, o.strNumeroInquerito, 2, 'Objeto',
           o.intProcessoObjetoId,
           concat_ws(' - ', t.strTipoObjeto, o.strObjeto, o.strMarca, o.strModelo,
                     'Registro ' || o.strNumeroRegistro, 'Série ' || o.strNumeroSerie)
      from tblProcessoObjeto o
      left join tblTipoObjeto t on t.intTipoObjetoId = o.intTipoObjetoId
    union all
    select v.intProcessoId, v.intMunicipioComarcaId, v.strNumeroInquerito, 3, 'Valor',
           v.intProcessoValorId, v.strValor
      from tblProcessoValor v
)
select c.intProcessoId, c.strNumeroUnico, c.strCompetenciaNatureza, c.StrClasseCNJTipoAcao,
       i.strNumeroInquerito::text, i.strTipo, i.strItem
  from casos c
  join itens i on i.intProcessoId = c.intProcessoId
              and i.intMunicipioComarcaId = c.intMunicipioComarcaId
 order by c.intProcessoId, i.ordem, i.id
$$;

-- The parties of the district's cases by their current custody situation:
-- the flag ('P' imprisoned, 'S' released, 'F' fugitive) of their latest
-- event that carries one. p_bolReuPreso holds the wanted flags ("P", "PS",
-- "PSF", ...); p_bolSentenciado 'S' keeps the parties with a sentence
-- guide (a history row with a VEP guide number), 'N' those without, NULL
-- both; the day limits count the whole days since that latest event.
-- p_StrTipo 'D' is the detailed list, the only one there is.
create or replace function sp_RelatorioControlePrisaoProvisoria(p_intMunicipioComarcaId integer,
                                                                p_intVaraId integer,
                                                                p_bolReuPreso text,
                                                                p_bolSentenciado text,
                                                                p_StrTipo text,
                                                                p_intQtDiasIni integer,
                                                                p_intQtDiasFin integer)
    returns table (intProcessoId integer, strNumeroUnico text, strParte text, strMae text,
                   strSituacao text, bolSentenciado text, dtaEvento timestamp, intDias integer,
                   intGuiaVEP integer, strProcessoStatus text, strVara text)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    if coalesce(p_bolReuPreso, '') = '' or p_bolReuPreso !~ '^[PSF]+$' then
        raise exception 'Informe a situação do réu.' using errcode = '22023';
    end if;
    if p_bolSentenciado is not null and p_bolSentenciado not in ('S', 'N') then
        raise exception 'Opção de réu sentenciado inválida.' using errcode = '22023';
    end if;
    if coalesce(p_StrTipo, 'D') <> 'D' then
        raise exception 'Tipo de relatório inválido.' using errcode = '22023';
    end if;
    return query
    select p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0')::text,
           pa.strParte::text, pf.strMae::text,
           case ult.bolPresoSolto when 'P' then 'Preso' when 'S' then 'Solto' else 'Foragido' end,
           case when guia.intGuiaVEP is null then 'Não' else 'Sim' end,
           ult.dtaEvento,
           (current_date - ult.dtaEvento::date)::integer,
           guia.intGuiaVEP, ps.strProcessoStatus::text, v.strVara::text
      from tblProcesso p
      join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId
                                  and r.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId
                            and d.intMunicipioComarcaId = r.intMunicipioComarcaId
      left join tblVara v on v.intVaraId = d.intVaraId
                         and v.intMunicipioComarcaId = d.intMunicipioComarcaId
      left join tblProcessoStatusHistorico h
             on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId
            and h.intMunicipioComarcaId = r.intMunicipioComarcaId
      left join tblProcessoStatus ps on ps.intProcessoStatusId = h.intProcessoStatusId
      join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId
                              and pp.intMunicipioComarcaId = p.intMunicipioComarcaId
                              and pp.bolParteExcluida = 'N'
      join tblParte pa on pa.intParteId = pp.intParteId
      left join lateral (select f.strMae from tblParteFisica f
                          where f.intParteId = pa.intParteId
                          order by f.intParteFisicaId limit 1) pf on true
      join lateral (select ph.dtaEvento, te.bolPresoSolto
                      from tblProcessoParteHistorico ph
                      join tblTipoEvento te on te.intTipoEventoId = ph.intTipoEventoId
                     where ph.intProcessoParteId = pp.intProcessoParteId
                       and te.bolPresoSolto is not null
                     order by ph.dtaEvento desc, ph.intProcessoParteHistoricoId desc
                     limit 1) ult on true
      left join lateral (select ph.intGuiaVEP from tblProcessoParteHistorico ph
                          where ph.intProcessoParteId = pp.intProcessoParteId
                            and ph.intGuiaVEP is not null
                          order by ph.dtaEvento desc limit 1) guia on true
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId
       and (p_intVaraId is null or d.intVaraId = p_intVaraId)
       and strpos(p_bolReuPreso, ult.bolPresoSolto) > 0
       and (p_bolSentenciado is null
            or (p_bolSentenciado = 'S') = (guia.intGuiaVEP is not null))
       and (p_intQtDiasIni is null or p_intQtDiasIni <= 0
            or current_date - ult.dtaEvento::date >= p_intQtDiasIni)
       and (p_intQtDiasFin is null or p_intQtDiasFin <= 0
            or current_date - ult.dtaEvento::date <= p_intQtDiasFin)
     order by v.strVara, pa.strParte, p.intProcessoId;
end
$$;

revoke execute on function SP_Relatorio_ArmaObjetoValor(integer, integer, integer) from public;
revoke execute on function sp_RelatorioControlePrisaoProvisoria(integer, integer, text, text, text, integer,
    integer) from public;
grant execute on function SP_Relatorio_ArmaObjetoValor(integer, integer, integer)
    to "rolCartorio", "rolDistribuicao";
grant execute on function sp_RelatorioControlePrisaoProvisoria(integer, integer, text, text, text, integer,
    integer) to "rolCartorio", "rolDistribuicao";
