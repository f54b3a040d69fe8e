-- The pieces that the distribution procedures share: the refusal that
-- undoes everything, the check of who calls, the choice of the court and
-- office (the balanced draw with its record, dependency, directed and the
-- only court), the judge and clerk in office, the unique number, and the
-- distribution row with its movement and counters. None of these is
-- callable by the client roles; only the procedures that use them are.

-- What every distribution procedure answers: the error number (0 when the
-- case was distributed), the reason of a refusal (empty on success), the
-- case, and what was decided.
create type tpResultadoDistribuicao as (
    intErro integer,
    MSG text,
    intProcessoId integer,
    strNumeroUnico text,
    dtaDistribuicao timestamp,
    strVara text,
    strCartorio text,
    strJuiz text,
    strEscrivao text,
    strOficialJustica text
);

-- ---------------------------------------------------------------- refusals

-- A refusal is an exception, so that whatever the procedure already wrote
-- is undone with it; the procedure turns it into its result row. The error
-- number travels in the hint.
create function fnRecusarDistribuicao(p_codigo integer, p_mensagem text) returns void
    language plpgsql
    as $$
begin
    raise exception using errcode = 'LD000', message = p_mensagem, hint = p_codigo::text;
end
$$;

-- The result row of a refusal or failure caught by a procedure.
create function fnResultadoRecusa(p_codigo integer, p_mensagem text, p_intProcessoId integer)
    returns tpResultadoDistribuicao
    language sql immutable
    as $$
    select row(p_codigo, p_mensagem, p_intProcessoId, ''::text, null::timestamp, ''::text, ''::text, ''::text,
               ''::text, ''::text)::tpResultadoDistribuicao
    $$;

-- ---------------------------------------------------------------- who calls

-- The procedures run with their owner's rights, so the user they record and
-- the district they write must be the caller's own: the user id passed must
-- be the connected user's, who must hold an active profile in the district.
-- The cluster's administrators (maintenance and the test fixture) may act
-- for any user.
create function fnVerificarUsuarioDistribuicao(p_intUsuarioId integer, p_intMunicipioComarcaId integer)
    returns void
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_usuarioId integer;
begin
    if exists (select from pg_roles r where r.rolname = session_user and r.rolsuper) then
        return;
    end if;
    select u.intUsuarioId into v_usuarioId
      from tblUsuario u
     where lower(btrim(u.strUsuario)) = session_user::text and u.bolAtivo = 'S';
    if v_usuarioId is null or v_usuarioId is distinct from p_intUsuarioId then
        perform fnRecusarDistribuicao(-1, 'O usuário informado não é o usuário conectado.');
    end if;
    if not exists (select from tblUsuarioPerfil up
                    where up.intUsuarioId = v_usuarioId and up.intMunicipioId = p_intMunicipioComarcaId
                      and up.bolAtivo = 'S') then
        perform fnRecusarDistribuicao(-2, 'O usuário não tem perfil ativo nesta comarca.');
    end if;
end
$$;

-- ---------------------------------------------------------------- dates

-- The procedures receive 01/01/1901 for "no date".
create function fnDataDistribuicao(p_data timestamp) returns timestamp
    language sql immutable
    as $$ select case when p_data is null or p_data = timestamp '1901-01-01' then null else p_data end $$;

-- ---------------------------------------------------------------- people in office

-- The judge in office at a court on a date: of the terms that cover it,
-- the one begun last.
create function fnJuizEmExercicio(p_intMunicipioComarcaId integer, p_intVaraId integer, p_data timestamp)
    returns integer
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    return (select vj.intJuizId
              from tblVaraJuiz vj
             where vj.intMunicipioComarcaId = p_intMunicipioComarcaId and vj.intVaraId = p_intVaraId
               and (vj.dtaInicio is null or vj.dtaInicio <= p_data)
               and (vj.dtaTermino is null or vj.dtaTermino >= p_data)
             order by vj.dtaInicio desc nulls last, vj.intVaraJuizId desc
             limit 1);
end
$$;

-- The clerk of a registry office on a date: of the assignments that cover
-- it, the latest.
create function fnEscrivaoEmExercicio(p_intMunicipioComarcaId integer, p_intCartorioId integer, p_data timestamp)
    returns integer
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    return (select ce.intEscrivaoId
              from tblCartorioEscrivao ce
             where ce.intMunicipioComarcaId = p_intMunicipioComarcaId and ce.intCartorioId = p_intCartorioId
               and (ce.dtaInicio is null or ce.dtaInicio <= p_data)
               and (ce.dtaTermino is null or ce.dtaTermino >= p_data)
             order by ce.intCartorioEscrivaoId desc
             limit 1);
end
$$;

-- ---------------------------------------------------------------- keys numbered as largest plus one

-- The program numbers these tables as "largest key plus one" under an
-- advisory lock keyed by the table's name; the procedures take the same
-- locks, always in this order, before they number anything.
create function fnTravarNumeracaoDistribuicao() returns void
    language plpgsql
    as $$
declare
    v_tabela text;
begin
    foreach v_tabela in array array['tblcartaprecatoria', 'tbldistribuicao', 'tblinquerito', 'tblmovimento',
                                    'tblprocesso', 'tblprocessoparte', 'tblprocessostatushistorico']
    loop
        perform pg_advisory_xact_lock(hashtext(v_tabela));
    end loop;
end
$$;

-- ---------------------------------------------------------------- the unique number

create function fnFormatarNumeroUnico(p_seq integer, p_dv integer, p_ano integer, p_segmento text,
                                      p_tribunal text, p_origem integer)
    returns text
    language sql immutable
    as $$
    select lpad(p_seq::text, 7, '0') || '-' || lpad(p_dv::text, 2, '0') || '.' || p_ano || '.' || p_segmento
           || '.' || p_tribunal || '.' || lpad(p_origem::text, 4, '0')
    $$;

create function fnDigitoNumeroUnico(p_seq integer, p_ano integer, p_segmento text, p_tribunal text,
                                    p_origem integer)
    returns integer
    language sql immutable
    as $$ select fnCalculaMOD97((lpad(p_seq::text, 7, '0') || p_ano || p_segmento || p_tribunal)::numeric, p_origem) $$;

-- The next sequence of a year and origin unit: above the last one issued
-- and above every case that already carries a number of that unit, taken
-- under the lock of the counter's row.
create function fnProximoSequencial(p_ano integer, p_origem integer) returns integer
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_ultimo integer;
    v_maior integer;
begin
    insert into tblNumeracaoUnicaSequencia (intNAno, intNUnidadeOrigemId) values (p_ano, p_origem)
    on conflict do nothing;
    select s.intNSequencial into v_ultimo
      from tblNumeracaoUnicaSequencia s
     where s.intNAno = p_ano and s.intNUnidadeOrigemId = p_origem
       for update;
    select coalesce(max(p.intNSequencial), 0) into v_maior
      from tblProcesso p
     where p.intNAno = p_ano and p.intNUnidadeOrigemId = p_origem;
    v_ultimo := greatest(v_ultimo, v_maior) + 1;
    if v_ultimo > 9999999 then
        perform fnRecusarDistribuicao(9, 'A sequência da numeração única desta unidade se esgotou neste ano.');
    end if;
    update tblNumeracaoUnicaSequencia s set intNSequencial = v_ultimo
     where s.intNAno = p_ano and s.intNUnidadeOrigemId = p_origem;
    return v_ultimo;
end
$$;

-- ---------------------------------------------------------------- choosing the court

-- The courts of a competence in a district that may receive a case on a
-- date: linked to the competence, in service, with a registry office, not
-- closed by an exceptional period of their own, without the excluded judge
-- in office and other than the court left out; each with the number of
-- cases its counters hold for the competence.
create function fnVarasCandidatas(p_intMunicipioComarcaId integer, p_intCompetenciaId integer, p_data timestamp,
                                  p_intJuizExcluidoId integer, p_intVaraExcluidaId integer)
    returns table (intVaraId integer, intQuantidade bigint)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select cv.intVaraId, sum(q.intQuantidade)::bigint
      from tblCompetenciaVara cv
      join tblVara v on v.intVaraId = cv.intVaraId and v.intMunicipioComarcaId = cv.intMunicipioComarcaId
      join tblQuantidadeDistribuicao q
        on q.intMunicipioComarcaId = cv.intMunicipioComarcaId and q.intCompetenciaId = cv.intCompetenciaId
       and q.intVaraId = cv.intVaraId
      join tblVaraCartorio vc
        on vc.intMunicipioComarcaId = q.intMunicipioComarcaId and vc.intVaraId = q.intVaraId
       and vc.intCartorioId = q.intCartorioId
     where cv.intMunicipioComarcaId = p_intMunicipioComarcaId and cv.intCompetenciaId = p_intCompetenciaId
       and v.bolAtiva = 'S'
       and cv.intVaraId is distinct from p_intVaraExcluidaId
       and not exists (select from tblPeriodoExcepcionalVara pv
                        where pv.intMunicipioComarcaId = cv.intMunicipioComarcaId and pv.intVaraId = cv.intVaraId
                          and p_data between pv.dtaInicio and pv.dtaTermino)
       and not (coalesce(p_intJuizExcluidoId, 0) > 0
                and exists (select from tblVaraJuiz vj
                             where vj.intMunicipioComarcaId = cv.intMunicipioComarcaId
                               and vj.intVaraId = cv.intVaraId and vj.intJuizId = p_intJuizExcluidoId
                               and (vj.dtaInicio is null or vj.dtaInicio <= p_data)
                               and (vj.dtaTermino is null or vj.dtaTermino >= p_data)))
     group by cv.intVaraId;
end
$$;

-- The registry offices of a court for a competence with their counters,
-- fewest first, then by id.
create function fnCartoriosDaVara(p_intMunicipioComarcaId integer, p_intCompetenciaId integer, p_intVaraId integer)
    returns table (intCartorioId integer, intQuantidade integer)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select q.intCartorioId, q.intQuantidade
      from tblQuantidadeDistribuicao q
      join tblVaraCartorio vc
        on vc.intMunicipioComarcaId = q.intMunicipioComarcaId and vc.intVaraId = q.intVaraId
       and vc.intCartorioId = q.intCartorioId
     where q.intMunicipioComarcaId = p_intMunicipioComarcaId and q.intCompetenciaId = p_intCompetenciaId
       and q.intVaraId = p_intVaraId
     group by q.intCartorioId, q.intQuantidade
     order by q.intQuantidade, q.intCartorioId;
end
$$;

-- Court and office of a distribution by its type:
--   1      draw among the candidate courts with the fewest cases; ties are
--          broken by a cryptographic random value; the draw is returned to
--          be recorded with the distribution
--   2      dependency: the court and office of the reference case's current
--          distribution, which must lie in a court of the competence
--   3, 12  directed: the court and office given, which must serve the
--          competence
--   4      the only court of the competence
-- The counters of the competence are locked first, so that two
-- distributions of the same competence never read the same counts.
create function fnEscolherVaraDistribuicao(
    p_intTipoDistribuicaoId integer, p_intMunicipioComarcaId integer, p_intCompetenciaId integer,
    p_data timestamp, p_intVaraId integer, p_intCartorioId integer, p_intProcessoReferenciaId integer,
    p_intJuizExcluidoId integer, p_intVaraExcluidaId integer,
    out o_intVaraId integer, out o_intCartorioId integer, out o_sorteio jsonb)
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_candidatas jsonb;
    v_varas integer[];
    v_quantidades bigint[];
    v_empatadas integer[];
    v_cartorios integer[];
    v_menor bigint;
    v_aleatorio bigint;
    v_quantasVaras integer;
begin
    perform 1 from tblQuantidadeDistribuicao q
      where q.intMunicipioComarcaId = p_intMunicipioComarcaId and q.intCompetenciaId = p_intCompetenciaId
      order by q.intVaraId, q.intCartorioId
        for update;

    if p_intTipoDistribuicaoId = 1 then
        select jsonb_agg(jsonb_build_object('intVaraId', c.intVaraId, 'intQuantidade', c.intQuantidade)
                         order by c.intVaraId),
               min(c.intQuantidade), array_agg(c.intVaraId order by c.intVaraId),
               array_agg(c.intQuantidade order by c.intVaraId)
          into v_candidatas, v_menor, v_varas, v_quantidades
          from fnVarasCandidatas(p_intMunicipioComarcaId, p_intCompetenciaId, p_data, p_intJuizExcluidoId,
                                 p_intVaraExcluidaId) c;
        if v_candidatas is null then
            perform fnRecusarDistribuicao(1, 'Não há vara disponível para esta competência nesta comarca.');
        end if;
        v_empatadas := array(select v_varas[i] from generate_subscripts(v_varas, 1) i
                              where v_quantidades[i] = v_menor order by i);
        -- 56 random bits: never negative, and the bias of the remainder is
        -- below one in a billion for any number of courts.
        v_aleatorio := ('x' || encode(gen_random_bytes(7), 'hex'))::bit(56)::bigint;
        v_quantasVaras := cardinality(v_empatadas);
        o_intVaraId := v_empatadas[1 + (v_aleatorio % v_quantasVaras)::integer];
        -- The offices come fewest first: those tied with the first.
        select array_agg(c.intCartorioId order by c.intCartorioId) into v_cartorios
          from (select x.intCartorioId, x.intQuantidade, min(x.intQuantidade) over () as menor
                  from fnCartoriosDaVara(p_intMunicipioComarcaId, p_intCompetenciaId, o_intVaraId) x) c
         where c.intQuantidade = c.menor;
        o_intCartorioId := v_cartorios[1 + ((v_aleatorio / v_quantasVaras) % cardinality(v_cartorios))::integer];
        o_sorteio := jsonb_build_object('candidatas', v_candidatas, 'empatadas', to_jsonb(v_empatadas),
                                        'cartorios', to_jsonb(v_cartorios), 'aleatorio', v_aleatorio,
                                        'intVaraExcluidaId', p_intVaraExcluidaId);

    elsif p_intTipoDistribuicaoId = 2 then
        select d.intVaraId, d.intCartorioId into o_intVaraId, o_intCartorioId
          from tblProcessoReferencia pr
          join tblDistribuicao d
            on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
         where pr.intMunicipioComarcaId = p_intMunicipioComarcaId
           and pr.intProcessoId = p_intProcessoReferenciaId
           and exists (select from tblCompetenciaVara cv
                        where cv.intMunicipioComarcaId = d.intMunicipioComarcaId and cv.intVaraId = d.intVaraId
                          and cv.intCompetenciaId = p_intCompetenciaId);
        if o_intVaraId is null then
            perform fnRecusarDistribuicao(2, 'Não existe nenhum processo com este número ou o processo referência '
                                             'possui outra competência!');
        end if;

    elsif p_intTipoDistribuicaoId in (3, 12) then
        if not exists (select from tblCompetenciaVara cv
                         join tblVara v on v.intVaraId = cv.intVaraId and v.intMunicipioComarcaId = cv.intMunicipioComarcaId
                         join tblVaraCartorio vc
                           on vc.intVaraId = cv.intVaraId and vc.intMunicipioComarcaId = cv.intMunicipioComarcaId
                        where cv.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and cv.intCompetenciaId = p_intCompetenciaId
                          and cv.intVaraId = p_intVaraId and vc.intCartorioId = p_intCartorioId
                          and v.bolAtiva = 'S') then
            perform fnRecusarDistribuicao(3, 'A vara ou o cartório escolhido não atende a esta competência '
                                             'nesta comarca.');
        end if;
        o_intVaraId := p_intVaraId;
        o_intCartorioId := p_intCartorioId;

    elsif p_intTipoDistribuicaoId = 4 then
        select min(c.intVaraId), count(*) into o_intVaraId, v_quantasVaras
          from fnVarasCandidatas(p_intMunicipioComarcaId, p_intCompetenciaId, p_data, null, p_intVaraExcluidaId) c;
        if v_quantasVaras <> 1 then
            perform fnRecusarDistribuicao(4, 'A competência não tem uma vara única nesta comarca.');
        end if;
        select c.intCartorioId into o_intCartorioId
          from fnCartoriosDaVara(p_intMunicipioComarcaId, p_intCompetenciaId, o_intVaraId) c
         limit 1;

    else
        perform fnRecusarDistribuicao(7, 'Tipo de distribuição inválido.');
    end if;
end
$$;

-- One more case for a court and office in a competence.
create function fnContarDistribuicao(p_intMunicipioComarcaId integer, p_intCompetenciaId integer,
                                     p_intVaraId integer, p_intCartorioId integer, p_delta integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    insert into tblQuantidadeDistribuicao as q (intMunicipioComarcaId, intCompetenciaId, intVaraId, intCartorioId,
                                                intQuantidade)
    values (p_intMunicipioComarcaId, p_intCompetenciaId, p_intVaraId, p_intCartorioId, greatest(p_delta, 0))
    on conflict (intMunicipioComarcaId, intCompetenciaId, intVaraId, intCartorioId)
        do update set intQuantidade = greatest(q.intQuantidade + p_delta, 0);
end
$$;

-- ---------------------------------------------------------------- writing a distribution

-- The distribution row of a case with its movement, the case's reference
-- row pointing at both, and the record of the draw when there was one.
-- Numbering locks must be held. Answers the new distribution's id.
create function fnGravarDistribuicao(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_data timestamp, p_intTipoDistribuicaoId integer,
    p_intVaraId integer, p_intCartorioId integer, p_intJuizId integer, p_intEscrivaoId integer,
    p_intOficialJusticaId integer, p_intProcessoReferenciaId integer, p_strMotivo text, p_intUsuarioId integer,
    p_bolDistribuicaoOuRedistribuicao text, p_bolRedistribuicaoNormal text, p_bolRedistribuicaoEspecial text,
    p_intMotivoRedistribuicaoId integer, p_intJuizExcluidoId integer, p_intSetorId integer,
    p_intCompetenciaId integer, p_sorteio jsonb)
    returns integer
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_distribuicaoId integer;
    v_movimentoId integer;
    v_texto text;
begin
    select coalesce(max(d.intDistribuicaoId), 0) + 1 into v_distribuicaoId
      from tblDistribuicao d where d.intMunicipioComarcaId = p_intMunicipioComarcaId;
    insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                                 intTipoDistribuicaoId, intVaraId, intCartorioId, intOficialJusticaId, intJuizId,
                                 intProcessoReferenciaId, strMotivo, intUsuarioId, bolDistribuicaoOuRedistribuicao,
                                 intEscrivaoId, bolRedistribuicaoNormal, bolRedistribuicaoEspecial,
                                 intMotivoRedistribuicaoId, intJuizExcluidoId)
    values (v_distribuicaoId, p_intMunicipioComarcaId, p_intProcessoId, p_data, p_intTipoDistribuicaoId, p_intVaraId,
            p_intCartorioId, p_intOficialJusticaId, p_intJuizId, nullif(p_intProcessoReferenciaId, 0), p_strMotivo,
            p_intUsuarioId, p_bolDistribuicaoOuRedistribuicao, p_intEscrivaoId, p_bolRedistribuicaoNormal,
            p_bolRedistribuicaoEspecial, nullif(p_intMotivoRedistribuicaoId, -1),
            nullif(p_intJuizExcluidoId, 0));

    select (case when p_bolDistribuicaoOuRedistribuicao = 'R' then 'Redistribuído' else 'Distribuído' end)
           || ' (' || t.strTipoDistribuicao || ') para ' || v.strVara || ' - ' || c.strCartorio || '.'
      into v_texto
      from tblTipoDistribuicao t, tblVara v, tblCartorio c
     where t.intTipoDistribuicaoId = p_intTipoDistribuicaoId
       and v.intVaraId = p_intVaraId and v.intMunicipioComarcaId = p_intMunicipioComarcaId
       and c.intCartorioId = p_intCartorioId and c.intMunicipioComarcaId = p_intMunicipioComarcaId;
    select coalesce(max(m.intMovimentoId), 0) + 1 into v_movimentoId
      from tblMovimento m where m.intMunicipioComarcaId = p_intMunicipioComarcaId;
    insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento,
                              intTipoMovimentoCNJId, strMovimento, intSetorOrigemId, intSetorDestinoId, intUsuarioId)
    values (v_movimentoId, p_intMunicipioComarcaId, p_intProcessoId, p_data,
            case when p_bolDistribuicaoOuRedistribuicao = 'R' then 36 else 26 end, v_texto,
            nullif(p_intSetorId, 0), nullif(p_intSetorId, 0), p_intUsuarioId);

    insert into tblProcessoReferencia as r (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intMovimentoId)
    values (p_intProcessoId, p_intMunicipioComarcaId, v_distribuicaoId, v_movimentoId)
    on conflict (intProcessoId, intMunicipioComarcaId)
        do update set intDistribuicaoId = excluded.intDistribuicaoId, intMovimentoId = excluded.intMovimentoId;

    if p_sorteio is not null then
        insert into tblSorteioDistribuicao (intMunicipioComarcaId, intCompetenciaId, intProcessoId, intDistribuicaoId,
                                            dtaSorteio, intUsuarioId, intJuizExcluidoId, intVaraExcluidaId,
                                            jsnCandidatas, jsnEmpatadas, jsnCartorios, intValorAleatorio,
                                            intVaraId, intCartorioId)
        values (p_intMunicipioComarcaId, p_intCompetenciaId, p_intProcessoId, v_distribuicaoId, clock_timestamp(),
                p_intUsuarioId, nullif(p_intJuizExcluidoId, 0), (p_sorteio ->> 'intVaraExcluidaId')::integer,
                p_sorteio -> 'candidatas', p_sorteio -> 'empatadas', p_sorteio -> 'cartorios',
                (p_sorteio ->> 'aleatorio')::bigint, p_intVaraId, p_intCartorioId);
    end if;
    return v_distribuicaoId;
end
$$;

-- The result row of a distribution that was written.
create function fnResultadoDistribuicao(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                        p_intDistribuicaoId integer)
    returns tpResultadoDistribuicao
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    return (select row(0, ''::text, p.intProcessoId, coalesce(p.strNumeroUnico, '')::text, d.dtaDistribuicao,
               coalesce(v.strVara, '')::text, coalesce(c.strCartorio, '')::text, coalesce(j.strJuiz, '')::text,
               coalesce(e.strEscrivao, '')::text, coalesce(o.strOficialJustica, '')::text)::tpResultadoDistribuicao
      from tblProcesso p
      join tblDistribuicao d
        on d.intDistribuicaoId = p_intDistribuicaoId and d.intMunicipioComarcaId = p.intMunicipioComarcaId
      left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
      left join tblCartorio c on c.intCartorioId = d.intCartorioId and c.intMunicipioComarcaId = d.intMunicipioComarcaId
      left join tblJuiz j on j.intJuizId = d.intJuizId
      left join tblEscrivao e on e.intEscrivaoId = d.intEscrivaoId
      left join tblOficialJustica o on o.intOficialJusticaId = d.intOficialJusticaId
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId and p.intProcessoId = p_intProcessoId);
end
$$;
