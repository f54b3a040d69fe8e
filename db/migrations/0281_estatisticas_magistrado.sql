-- The magistrate's statements of judgments, decisions and dispatches: the
-- acts of one judge in one district within a period, counted per court,
-- year and month (quantitative) or listed (descriptive).
--
-- An act is either
-- - a judgment (tblSentenca) of the judge, not cancelled, by its
--   dtaProlatacao; its kind is the type group of its movement's type (or of
--   its own movement type when it has no movement), else 3 (sentence) when
--   its act type says bolSentencaOuDecisao 'S', else 1 (decision); or
-- - a movement of the judge, not cancelled, by its dtaMovimento, that carries
--   no judgment and whose type belongs to group 1 (decision), 2 (dispatch)
--   or 3 (judgment); its kind is that group.
-- The court of an act is the court of the case's distribution in force at
-- the act (fnVaraNaData), "Não identificado" when there is none. A
-- competence type 'N' (civil) or 'S' (criminal) keeps the acts of cases
-- whose competence has that bolCriminal; NULL keeps all. Periods are whole
-- days. Both functions run with the caller's rights.

-- Whether an act type is a sentence ('S') or a decision; whether a
-- competence is criminal.
alter table tblTipoAtoSentenca
    add column if not exists bolSentencaOuDecisao char(1) not null default 'N'
        check (bolSentencaOuDecisao in ('S', 'N'));
alter table tblCompetencia
    add column if not exists bolCriminal char(1) not null default 'N'
        check (bolCriminal in ('S', 'N'));

create or replace function fnAtosMagistrado(p_dtaInicial date, p_dtaFinal date,
        p_intMunicipioComarcaId integer, p_intJuizId integer, p_bolCriminal char(1))
    returns table (
        intJuizId integer,
        intVaraId integer,
        dtaAto timestamp,
        intGrupo integer,
        strGrupo varchar,
        intProcessoId integer,
        intMovimentoId integer,
        strTipoMovimento varchar,
        strMovimento varchar)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
declare
    v_inicio timestamp := p_dtaInicial::timestamp;
    v_fim timestamp := (p_dtaFinal + 1)::timestamp;
begin
    return query
    select s.intJuizId,
           fnVaraNaData(s.intProcessoId, s.intMunicipioComarcaId, s.dtaProlatacao),
           s.dtaProlatacao,
           coalesce(t.intTipoMovimentoCNJGrupoId,
                    case when a.bolSentencaOuDecisao = 'S' then 3 else 1 end),
           coalesce(g.strTipoMovimentoCNJGrupo,
                    case when a.bolSentencaOuDecisao = 'S' then 'SENTENÇA' else 'DECISÃO' end)::varchar,
           s.intProcessoId, s.intMovimentoId,
           coalesce(t.strTipoMovimentoCNJ, a.strTipoAtoSentenca)::varchar,
           m.strMovimento::varchar
      from tblSentenca s
      join tblProcesso p on p.intProcessoId = s.intProcessoId
       and p.intMunicipioComarcaId = s.intMunicipioComarcaId
      left join tblCompetencia c on c.intCompetenciaId = p.intCompetenciaId
      left join tblMovimento m on m.intMovimentoId = s.intMovimentoId
       and m.intMunicipioComarcaId = s.intMunicipioComarcaId
      left join tblTipoMovimentoCNJ t
        on t.intTipoMovimentoCNJId = coalesce(m.intTipoMovimentoCNJId, s.intTipoMovimentoCNJId)
      left join tblTipoMovimentoCNJGrupo g
        on g.intTipoMovimentoCNJGrupoId = t.intTipoMovimentoCNJGrupoId
      left join tblTipoAtoSentenca a on a.intTipoAtoSentencaId = s.intTipoAtoSentencaId
     where s.intMunicipioComarcaId = p_intMunicipioComarcaId
       and s.intJuizId = p_intJuizId
       and coalesce(s.bolCancelada, 'N') <> 'S'
       and s.dtaProlatacao >= v_inicio and s.dtaProlatacao < v_fim
       and (p_bolCriminal is null or c.bolCriminal = p_bolCriminal)
    union all
    select m.intJuizId,
           fnVaraNaData(m.intProcessoId, m.intMunicipioComarcaId, m.dtaMovimento),
           m.dtaMovimento, t.intTipoMovimentoCNJGrupoId, g.strTipoMovimentoCNJGrupo::varchar,
           m.intProcessoId, m.intMovimentoId, t.strTipoMovimentoCNJ::varchar,
           m.strMovimento::varchar
      from tblMovimento m
      join tblProcesso p on p.intProcessoId = m.intProcessoId
       and p.intMunicipioComarcaId = m.intMunicipioComarcaId
      left join tblCompetencia c on c.intCompetenciaId = p.intCompetenciaId
      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
      left join tblTipoMovimentoCNJGrupo g
        on g.intTipoMovimentoCNJGrupoId = t.intTipoMovimentoCNJGrupoId
     where m.intMunicipioComarcaId = p_intMunicipioComarcaId
       and m.intJuizId = p_intJuizId
       and coalesce(m.bolCancelado, 'N') <> 'S'
       and m.dtaMovimento >= v_inicio and m.dtaMovimento < v_fim
       and t.intTipoMovimentoCNJGrupoId in (1, 2, 3)
       and (p_bolCriminal is null or c.bolCriminal = p_bolCriminal)
       and not exists (select 1 from tblSentenca s
                        where s.intMovimentoId = m.intMovimentoId
                          and s.intMunicipioComarcaId = m.intMunicipioComarcaId);
end
$$;

create or replace function fnMovimentoMagistradoQuantitativo(p_dtaInicial date, p_dtaFinal date,
        p_intMunicipioComarcaId integer, p_intJuizId integer, p_bolCriminal char(1))
    returns table (
        strJuiz varchar, strVara varchar, intMesAno varchar, intAno integer, intMes integer,
        Decisao integer, Despacho integer, Sentenca integer, Total integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select j.strJuiz::varchar, coalesce(v.strVara, 'Não identificado')::varchar,
           to_char(a.dtaAto, 'MM/YYYY')::varchar,
           extract(year from a.dtaAto)::integer, extract(month from a.dtaAto)::integer,
           count(*) filter (where a.intGrupo = 1)::integer,
           count(*) filter (where a.intGrupo = 2)::integer,
           count(*) filter (where a.intGrupo = 3)::integer,
           count(*) filter (where a.intGrupo in (1, 2, 3))::integer
      from fnAtosMagistrado(p_dtaInicial, p_dtaFinal, p_intMunicipioComarcaId, p_intJuizId,
                            p_bolCriminal) a
      join tblJuiz j on j.intJuizId = a.intJuizId
      left join tblVara v on v.intVaraId = a.intVaraId
       and v.intMunicipioComarcaId = p_intMunicipioComarcaId
     group by j.strJuiz, v.strVara, a.intVaraId, to_char(a.dtaAto, 'MM/YYYY'),
              extract(year from a.dtaAto), extract(month from a.dtaAto)
     order by coalesce(v.strVara, 'Não identificado'), a.intVaraId,
              extract(year from a.dtaAto), extract(month from a.dtaAto);
end
$$;

-- The descriptive statement: the movement's caption is its type, or the type,
-- "-" and the first 100 characters of its text (line breaks as blanks,
-- trailing blanks removed), "..." after a longer text.
create or replace function fnMovimentoMagistradoDescritivo(p_dtaInicial date, p_dtaFinal date,
        p_intMunicipioComarcaId integer, p_intJuizId integer, p_bolCriminal char(1))
    returns table (
        strTipoMovimentoCNJGrupo varchar, intTipoMovimentoCNJGrupoId integer, strJuiz varchar,
        strVara varchar, intmesano varchar, Ano integer, Mes integer, dtaProlatacao timestamp,
        strCompetencia varchar, strClasseCnj varchar, intProcessoId integer,
        strTipoMovimento varchar, strNumeroUnico varchar, intMovimentoId integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select a.strGrupo, a.intGrupo, j.strJuiz::varchar,
           coalesce(v.strVara, 'Não identificado')::varchar,
           to_char(a.dtaAto, 'MM/YYYY')::varchar,
           extract(year from a.dtaAto)::integer, extract(month from a.dtaAto)::integer, a.dtaAto,
           coalesce(c.strCompetencia, n.strNatureza)::varchar,
           coalesce(k.strClasseCNJ, t.strTipoAcao)::varchar, a.intProcessoId,
           (case when coalesce(a.strMovimento, '') = '' then a.strTipoMovimento
                 else a.strTipoMovimento || '-'
                      || rtrim(left(translate(a.strMovimento, E'\r\n', '  '), 100))
                      || case when length(a.strMovimento) > 100 then '...' else '' end
            end)::varchar,
           lpad(p.strNumeroUnico, 25, '0')::varchar, a.intMovimentoId
      from fnAtosMagistrado(p_dtaInicial, p_dtaFinal, p_intMunicipioComarcaId, p_intJuizId,
                            p_bolCriminal) a
      join tblJuiz j on j.intJuizId = a.intJuizId
      join tblProcesso p on p.intProcessoId = a.intProcessoId
       and p.intMunicipioComarcaId = p_intMunicipioComarcaId
      left join tblVara v on v.intVaraId = a.intVaraId
       and v.intMunicipioComarcaId = p_intMunicipioComarcaId
      left join tblCompetencia c on c.intCompetenciaId = p.intCompetenciaId
      left join tblNatureza n on n.intNaturezaId = p.intNaturezaId
      left join tblClasseCNJ k on k.intClasseCNJId = p.intClasseCNJId
      left join tblTipoAcao t on t.intTipoAcaoId = p.intTipoAcaoId
     order by j.strJuiz, coalesce(v.strVara, 'Não identificado'),
              extract(year from a.dtaAto), extract(month from a.dtaAto), a.strGrupo,
              a.intProcessoId, a.dtaAto, a.intMovimentoId;
end
$$;

-- The magistrate's report menu; the statements tell a sentence from a
-- decision by the act type.
grant select on tblTipoAtoSentenca to "rolMagistrado";
revoke execute on function fnAtosMagistrado(date, date, integer, integer, char) from public;
revoke execute on function fnMovimentoMagistradoQuantitativo(date, date, integer, integer, char)
    from public;
revoke execute on function fnMovimentoMagistradoDescritivo(date, date, integer, integer, char)
    from public;
grant execute on function fnAtosMagistrado(date, date, integer, integer, char) to "rolMagistrado";
grant execute on function fnMovimentoMagistradoQuantitativo(date, date, integer, integer, char)
    to "rolMagistrado";
grant execute on function fnMovimentoMagistradoDescritivo(date, date, integer, integer, char)
    to "rolMagistrado";
