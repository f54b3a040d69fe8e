-- Cases received during an exceptional period are registered afterwards
-- with the date on which they were really opened. The distribution accepts
-- such a registration only for a date of the district's registration
-- period ('P') or of a period of a court that the caller's sector
-- distributes for from outside, and only from the registry office's and
-- the magistrate's profiles; the old number typed is kept on the case. A
-- court closed by a period of its own received its cases outside the
-- system, so it is exactly the court that takes them here: its period no
-- longer keeps it out of a registration of that period.
--
-- New refusals of the distribution: 20 the opening date lies in no
-- registration period; 21 the profile may not register exceptional cases.

alter table tblProcesso add column if not exists strNumeroProcessoAntigo text;
-- The judge who signed a movement, proposed when a judge is left out of a
-- draw; the movement form fills it as well.
alter table tblMovimento add column if not exists intJuizId integer;

-- ---------------------------------------------------------------- the registration period

-- Refuses an exceptional registration whose opening date lies in no
-- registration period the caller may use, or whose caller's profile may
-- not register. The sector's courts count only for a user who holds the
-- sector in the district.
create function fnVerificarCadastroExcepcional(p_intMunicipioComarcaId integer, p_dtaAbertura timestamp,
                                               p_intSetorId integer)
    returns void
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_papel text := fnPapelSessao();
    v_superusuario boolean := exists (select from pg_roles r where r.rolname = session_user and r.rolsuper);
begin
    if not exists (select from pg_roles r where r.rolname = v_papel)
       or not pg_has_role(session_user, v_papel, 'MEMBER')
       or not (pg_has_role(v_papel, 'rolCartorio', 'MEMBER') or pg_has_role(v_papel, 'rolMagistrado', 'MEMBER')) then
        perform fnRecusarDistribuicao(21, 'O perfil do usuário não permite cadastrar processo excepcional.');
    end if;
    if p_dtaAbertura is null
       or not (exists (select from tblPeriodoExcepcional pe
                        where pe.intMunicipioComarcaId = p_intMunicipioComarcaId and pe.chrTipo = 'P'
                          and p_dtaAbertura::date between pe.dtaInicio::date and pe.dtaTermino::date)
               or exists (select from tblPeriodoExcepcionalVara pv
                            join tblSetorVaraDistribuicao s
                              on s.intMunicipioComarcaId = pv.intMunicipioComarcaId and s.intVaraId = pv.intVaraId
                           where pv.intMunicipioComarcaId = p_intMunicipioComarcaId
                             and s.intSetorId = p_intSetorId and s.bolDistribuicaoExterna = 'S'
                             and p_dtaAbertura::date between pv.dtaInicio::date and pv.dtaTermino::date
                             and (v_superusuario
                                  or exists (select from tblUsuarioPerfil up
                                               join tblUsuario u on u.intUsuarioId = up.intUsuarioId
                                              where lower(btrim(u.strUsuario)) = session_user::text
                                                and u.bolAtivo = 'S' and up.bolAtivo = 'S'
                                                and up.intMunicipioId = p_intMunicipioComarcaId
                                                and up.intSetorId = p_intSetorId)))) then
        perform fnRecusarDistribuicao(20, 'O processo não pode ser cadastrado como excepcional. Data de Abertura '
                                          'não Pertence a um Período Excepcional');
    end if;
end
$$;

-- ---------------------------------------------------------------- courts that may take a case

-- As before; an exceptional registration passes over the courts' own
-- periods.
create function fnVarasCandidatas(p_intMunicipioComarcaId integer, p_intCompetenciaId integer, p_data timestamp,
                                  p_intJuizExcluidoId integer, p_intVaraExcluidaId integer,
                                  p_bolExcepcional boolean)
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
       and (p_bolExcepcional or not exists (select from tblPeriodoExcepcionalVara pv
                        where pv.intMunicipioComarcaId = cv.intMunicipioComarcaId and pv.intVaraId = cv.intVaraId
                          and p_data between pv.dtaInicio and pv.dtaTermino))
       and not (coalesce(p_intJuizExcluidoId, 0) > 0
                and exists (select from tblVaraJuiz vj
                             where vj.intMunicipioComarcaId = cv.intMunicipioComarcaId
                               and vj.intVaraId = cv.intVaraId and vj.intJuizId = p_intJuizExcluidoId
                               and (vj.dtaInicio is null or vj.dtaInicio <= p_data)
                               and (vj.dtaTermino is null or vj.dtaTermino >= p_data)))
     group by cv.intVaraId;
end
$$;

create function fnVerificarVaraRecebe(p_intMunicipioComarcaId integer, p_intVaraId integer, p_data timestamp,
                                      p_intJuizExcluidoId integer, p_bolExcepcional boolean)
    returns void
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_vara record;
    v_periodo record;
begin
    select v.strVara, v.bolAtiva into v_vara
      from tblVara v where v.intVaraId = p_intVaraId and v.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if not found then
        perform fnRecusarDistribuicao(3, 'A vara escolhida não existe nesta comarca.');
    end if;
    if v_vara.bolAtiva <> 'S' then
        perform fnRecusarDistribuicao(17, format('A vara escolhida (%s) está inativa.', v_vara.strVara));
    end if;
    select pv.dtaInicio, pv.dtaTermino into v_periodo
      from tblPeriodoExcepcionalVara pv
     where pv.intMunicipioComarcaId = p_intMunicipioComarcaId and pv.intVaraId = p_intVaraId
       and p_data between pv.dtaInicio and pv.dtaTermino
       and not p_bolExcepcional
     order by pv.dtaInicio
     limit 1;
    if found then
        perform fnRecusarDistribuicao(18, format('A vara escolhida (%s) está fechada por período excepcional de %s a %s.',
                                                 v_vara.strVara, to_char(v_periodo.dtaInicio, 'DD/MM/YYYY'),
                                                 to_char(v_periodo.dtaTermino, 'DD/MM/YYYY')));
    end if;
    if coalesce(p_intJuizExcluidoId, 0) > 0
       and exists (select from tblVaraJuiz vj
                    where vj.intMunicipioComarcaId = p_intMunicipioComarcaId and vj.intVaraId = p_intVaraId
                      and vj.intJuizId = p_intJuizExcluidoId
                      and (vj.dtaInicio is null or vj.dtaInicio <= p_data)
                      and (vj.dtaTermino is null or vj.dtaTermino >= p_data)) then
        perform fnRecusarDistribuicao(19, format('O juiz excluído está em exercício na vara escolhida (%s).',
                                                 v_vara.strVara));
    end if;
end
$$;

create function fnEscolherVaraDistribuicao(
    p_intTipoDistribuicaoId integer, p_intMunicipioComarcaId integer, p_intCompetenciaId integer,
    p_data timestamp, p_intVaraId integer, p_intCartorioId integer, p_intProcessoReferenciaId integer,
    p_intJuizExcluidoId integer, p_intVaraExcluidaId integer, p_bolExcepcional boolean,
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
    v_vinculadas integer[];
begin
    -- The checks that need no counter come before the lock.
    if p_intTipoDistribuicaoId = 2 then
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
        perform fnVerificarVaraRecebe(p_intMunicipioComarcaId, o_intVaraId, p_data, p_intJuizExcluidoId, p_bolExcepcional);

    elsif p_intTipoDistribuicaoId in (3, 12) then
        if not exists (select from tblCompetenciaVara cv
                         join tblVaraCartorio vc
                           on vc.intVaraId = cv.intVaraId and vc.intMunicipioComarcaId = cv.intMunicipioComarcaId
                        where cv.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and cv.intCompetenciaId = p_intCompetenciaId
                          and cv.intVaraId = p_intVaraId and vc.intCartorioId = p_intCartorioId) then
            perform fnRecusarDistribuicao(3, 'A vara ou o cartório escolhido não atende a esta competência '
                                             'nesta comarca.');
        end if;
        perform fnVerificarVaraRecebe(p_intMunicipioComarcaId, p_intVaraId, p_data, p_intJuizExcluidoId, p_bolExcepcional);
        o_intVaraId := p_intVaraId;
        o_intCartorioId := p_intCartorioId;

    elsif p_intTipoDistribuicaoId not in (1, 4) or p_intTipoDistribuicaoId is null then
        perform fnRecusarDistribuicao(7, 'Tipo de distribuição inválido.');
    end if;

    perform fnTravarContadores(p_intMunicipioComarcaId, p_intCompetenciaId);

    if p_intTipoDistribuicaoId = 1 then
        select jsonb_agg(jsonb_build_object('intVaraId', c.intVaraId, 'intQuantidade', c.intQuantidade)
                         order by c.intVaraId),
               min(c.intQuantidade), array_agg(c.intVaraId order by c.intVaraId),
               array_agg(c.intQuantidade order by c.intVaraId)
          into v_candidatas, v_menor, v_varas, v_quantidades
          from fnVarasCandidatas(p_intMunicipioComarcaId, p_intCompetenciaId, p_data, p_intJuizExcluidoId,
                                 p_intVaraExcluidaId, p_bolExcepcional) c;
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

    elsif p_intTipoDistribuicaoId = 4 then
        select min(c.intVaraId), count(*) into o_intVaraId, v_quantasVaras
          from fnVarasCandidatas(p_intMunicipioComarcaId, p_intCompetenciaId, p_data, null, p_intVaraExcluidaId,
                                 p_bolExcepcional) c;
        if v_quantasVaras <> 1 then
            -- A single court that may not receive the case is named with why.
            v_vinculadas := array(select distinct cv.intVaraId from tblCompetenciaVara cv
                                   where cv.intMunicipioComarcaId = p_intMunicipioComarcaId
                                     and cv.intCompetenciaId = p_intCompetenciaId
                                     and cv.intVaraId is distinct from p_intVaraExcluidaId);
            if cardinality(v_vinculadas) = 1 then
                perform fnVerificarVaraRecebe(p_intMunicipioComarcaId, v_vinculadas[1], p_data, null, p_bolExcepcional);
            end if;
            perform fnRecusarDistribuicao(4, 'A competência não tem uma vara única nesta comarca.');
        end if;
        select c.intCartorioId into o_intCartorioId
          from fnCartoriosDaVara(p_intMunicipioComarcaId, p_intCompetenciaId, o_intVaraId) c
         limit 1;
    end if;
end
$$;

-- The former signatures stay for their callers, as an ordinary (not
-- exceptional) distribution.
create or replace function fnVarasCandidatas(p_intMunicipioComarcaId integer, p_intCompetenciaId integer,
                                             p_data timestamp, p_intJuizExcluidoId integer,
                                             p_intVaraExcluidaId integer)
    returns table (intVaraId integer, intQuantidade bigint)
    language sql stable
    set search_path = public, pg_temp
    as $$
    select * from fnVarasCandidatas(p_intMunicipioComarcaId, p_intCompetenciaId, p_data, p_intJuizExcluidoId,
                                    p_intVaraExcluidaId, false)
    $$;

create or replace function fnVerificarVaraRecebe(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                 p_data timestamp, p_intJuizExcluidoId integer)
    returns void
    language sql stable
    set search_path = public, pg_temp
    as $$ select fnVerificarVaraRecebe(p_intMunicipioComarcaId, p_intVaraId, p_data, p_intJuizExcluidoId, false) $$;

create or replace function fnEscolherVaraDistribuicao(
    p_intTipoDistribuicaoId integer, p_intMunicipioComarcaId integer, p_intCompetenciaId integer,
    p_data timestamp, p_intVaraId integer, p_intCartorioId integer, p_intProcessoReferenciaId integer,
    p_intJuizExcluidoId integer, p_intVaraExcluidaId integer,
    out o_intVaraId integer, out o_intCartorioId integer, out o_sorteio jsonb)
    language sql
    set search_path = public, pg_temp
    as $$
    select * from fnEscolherVaraDistribuicao(p_intTipoDistribuicaoId, p_intMunicipioComarcaId, p_intCompetenciaId,
                                             p_data, p_intVaraId, p_intCartorioId, p_intProcessoReferenciaId,
                                             p_intJuizExcluidoId, p_intVaraExcluidaId, false)
    $$;

-- ---------------------------------------------------------------- the distribution

-- As before; an exceptional registration is first checked against the
-- registration periods and the profile, keeps the old number typed and
-- may go to a court closed by its own period.
create or replace function fnDistribuirProcessoNovo(
    p_TipoDistribuicao integer, p_DistribuicaoouRedistribuicao text, p_RedistribuicaoNormal text,
    p_Excepcional text, p_UsuarioId integer, p_ProcessoID integer, p_Abertura timestamp,
    p_MunicipioComarcaID integer, p_ParteAtiva text, p_AdvogadoParteAtiva text, p_PartePassiva text,
    p_Observacao text, p_QuantidadeDocumentos integer, p_Volumes integer, p_BoletoID integer,
    p_Plantao text, p_DataPlantao timestamp, p_AssistenciaJudiciaria text, p_ParteIsentaCustas text,
    p_SegredoJustica text, p_ReuPreso text, p_ClassificacaoID integer, p_SetorID integer,
    p_ComarcaOrigem text, p_ValorAcao numeric, p_NumeroProcessoAntigo text, p_ProcessoReferenciaID integer,
    p_VaraID integer, p_SecretariaID integer, p_OficialID integer, p_Motivo text,
    p_MunicipioCartaPrecatoriaID integer, p_Expedicao timestamp, p_NumeroCartaPrecatoria text,
    p_Deprecante text, p_PrazoCumprimento text, p_DistritoPolicialID integer, p_DataInquerito timestamp,
    p_dtaFato timestamp, p_strOrigem text, p_NumeroInquerito text, p_ProcessoIDOriginal text,
    p_MunicipioComarcaIDOriginal integer, p_intMunicipioTermoId integer, p_MunicipioTermoIDOriginal integer,
    p_DataPagamento timestamp, p_ClasseCNJId integer, p_CompetenciaId integer, p_intParteAutorId integer,
    p_intAdvogadoAutorId integer, p_intParteReuId integer, p_intMotivoRedistribuicaoid integer,
    p_strNumeroUnico text, p_JuizExcluidoId integer)
    returns tpResultadoDistribuicao
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_comarca integer := p_MunicipioComarcaID;
    v_excepcional boolean := fnFlagDistribuicao(p_Excepcional) = 'S';
    v_segredo char(1) := fnFlagDistribuicao(p_SegredoJustica);
    v_reuPreso char(1) := fnFlagDistribuicao(p_ReuPreso);
    v_abertura timestamp;
    v_data timestamp;
    v_escolha record;
    v_statusBoleto text;
    v_numeroBoleto bigint;
    v_segmento text;
    v_tribunal text;
    v_numeroDado text[];
    v_numeroProprio boolean;
    v_seq integer;
    v_dv integer;
    v_ano integer;
    v_origem integer;
    v_processoId integer;
    v_autorId integer := nullif(p_intParteAutorId, 0);
    v_reuId integer := nullif(p_intParteReuId, 0);
    v_advogadoId integer := nullif(p_intAdvogadoAutorId, 0);
    v_oficialId integer := nullif(p_OficialID, 0);
    v_vinculoAutorId integer;
    v_statusId integer;
    v_distribuicaoId integer;
    v_nomes record;
    v_juizId integer;
    v_escrivaoId integer;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(p_UsuarioId, v_comarca);
    -- A case registered in an exceptional period was opened, and is
    -- distributed, on the date typed; any other now.
    v_abertura := coalesce(fnDataDistribuicao(p_Abertura), getdate());
    v_data := case when v_excepcional then v_abertura else getdate() end;
    if v_excepcional then
        perform fnVerificarCadastroExcepcional(v_comarca, fnDataDistribuicao(p_Abertura), p_SetorID);
    end if;

    if p_TipoDistribuicao is null or p_TipoDistribuicao not in (1, 2, 3, 4, 12)
       or not exists (select from tblTipoDistribuicao t where t.intTipoDistribuicaoId = p_TipoDistribuicao) then
        perform fnRecusarDistribuicao(7, 'Tipo de distribuição inválido.');
    end if;
    if not exists (select from tblCompetenciaClasseCNJ cc
                    where cc.intCompetenciaId = p_CompetenciaId and cc.intClasseCNJId = p_ClasseCNJId) then
        perform fnRecusarDistribuicao(5, 'A classe não pertence à competência escolhida.');
    end if;
    if v_autorId is not null and not exists (select from tblParte pa where pa.intParteId = v_autorId) then
        perform fnRecusarDistribuicao(13, 'A parte autora informada não existe no cadastro.');
    end if;
    if v_reuId is not null and not exists (select from tblParte pa where pa.intParteId = v_reuId) then
        perform fnRecusarDistribuicao(14, 'A parte ré informada não existe no cadastro.');
    end if;
    if v_advogadoId is not null and not exists (select from tblAdvogado a where a.intAdvogadoId = v_advogadoId) then
        perform fnRecusarDistribuicao(15, 'O advogado informado não existe no cadastro.');
    end if;
    if v_oficialId is not null
       and not exists (select from tblOficialJustica o where o.intOficialJusticaId = v_oficialId) then
        perform fnRecusarDistribuicao(16, 'O oficial de justiça informado não existe no cadastro.');
    end if;

    -- The slip's number is locked (the lock every path that ties a slip
    -- takes), so that two distributions with one number run one after the
    -- other and the second sees the case of the first, whichever row of
    -- that number each was given.
    if coalesce(p_BoletoID, 0) > 0 then
        select b.intNumeroBoleto into v_numeroBoleto
          from tblBoleto b where b.intBoletoId = p_BoletoID and b.intMunicipioComarcaId = v_comarca;
        if not found then
            perform fnRecusarDistribuicao(6, 'Boleto não encontrado nesta comarca.');
        end if;
        perform fnTravarNumeroBoleto(v_comarca, v_numeroBoleto);
        select coalesce(s.strBoletoStatus, '') into v_statusBoleto
          from tblBoleto b
          left join tblBoletoStatus s on s.intBoletoStatusId = b.intBoletoStatusId
         where b.intBoletoId = p_BoletoID and b.intMunicipioComarcaId = v_comarca
           for update of b;
        if not found then
            perform fnRecusarDistribuicao(6, 'Boleto não encontrado nesta comarca.');
        end if;
        if v_statusBoleto = 'Cancelado' then
            perform fnRecusarDistribuicao(6, 'O boleto está cancelado.');
        end if;
        if exists (select from tblProcesso p
                     join tblBoleto b on b.intBoletoId = p.intBoletoId and b.intMunicipioComarcaId = p.intMunicipioComarcaId
                    where p.intMunicipioComarcaId = v_comarca and b.intNumeroBoleto = v_numeroBoleto) then
            perform fnRecusarDistribuicao(-7, 'Já existe um processo para este boleto.');
        end if;
    end if;

    select n.strSegmentoJustica, n.strCodigoTribunal into v_segmento, v_tribunal from tblNumeracaoUnica n;
    if v_segmento is null then
        perform fnRecusarDistribuicao(9, 'A numeração única não está configurada (segmento da justiça e código do '
                                         'tribunal).');
    end if;
    if nullif(btrim(p_strNumeroUnico), '') is not null then
        v_numeroDado := regexp_match(btrim(p_strNumeroUnico),
                                     '^([0-9]{1,7})-([0-9]{2})\.([0-9]{4})\.([0-9])\.([0-9]{2})\.([0-9]{1,4})$');
        if v_numeroDado is null
           or fnDigitoNumeroUnico(v_numeroDado[1]::integer, v_numeroDado[3]::integer, v_numeroDado[4],
                                  v_numeroDado[5], v_numeroDado[6]::integer) <> v_numeroDado[2]::integer then
            perform fnRecusarDistribuicao(10, 'O número único informado é inválido.');
        end if;
    end if;

    -- A case of this court of justice keeps the unique number it already
    -- has (locked by itself); any other case gets the next number of its
    -- court's origin unit once the court is chosen.
    v_numeroProprio := coalesce(v_numeroDado[4] = v_segmento and v_numeroDado[5] = v_tribunal, false);
    if v_numeroProprio then
        v_seq := v_numeroDado[1]::integer;
        v_dv := v_numeroDado[2]::integer;
        v_ano := v_numeroDado[3]::integer;
        v_origem := v_numeroDado[6]::integer;
        perform pg_advisory_xact_lock(hashtextextended('numerounico:' || v_comarca::text || ':' || v_ano::text || ':'
                                                       || v_origem::text || ':' || v_seq::text, 0));
        if exists (select from tblProcesso p
                    where p.intMunicipioComarcaId = v_comarca and p.intNSequencial = v_seq and p.intNAno = v_ano
                      and p.intNUnidadeOrigemId = v_origem) then
            perform fnRecusarDistribuicao(10, 'Já existe um processo com este número único nesta comarca.');
        end if;
    end if;
    if v_autorId is null and nullif(btrim(p_ParteAtiva), '') is not null then
        v_autorId := fnCadastrarParteDistribuicao(p_ParteAtiva, v_comarca);
    end if;
    if v_reuId is null and nullif(btrim(p_PartePassiva), '') is not null then
        v_reuId := fnCadastrarParteDistribuicao(p_PartePassiva, v_comarca);
    end if;

    -- The case's id: an exceptional registration keeps its old number; any
    -- other case takes the next free id. The row itself claims the key: a
    -- key written meanwhile by someone else is passed over (a new id) or
    -- refused (an old number). The court's number is filled in once the
    -- court is chosen; a case that keeps its own number has it already.
    loop
        if v_excepcional and coalesce(p_ProcessoID, 0) > 0 then
            v_processoId := p_ProcessoID;
        else
            v_processoId := nextval(pg_get_serial_sequence('tblprocesso', 'intprocessoid'));
        end if;
        insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico, intNSequencial, intNDV,
                                 intNAno, intNUnidadeOrigemId, intBoletoId, dtaAbertura, intSetorId,
                                 bolSegredoJustica, intCompetenciaId, intClasseCNJId, intProcessoPrincipalId,
                                 intMunicipioId, strObservacao, intQuantidadeDocumentos, intVolumes, monAcao,
                                 bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, dtaPlantao,
                                 bolComarcaOrigem, bolExcepcional, intParteAutorId, intParteReuId, strParteAtiva,
                                 strAdvogadoParteAtiva, strPartePassiva, strNumeroProcessoAntigo)
        values (v_processoId, v_comarca,
                case when v_numeroProprio
                     then fnFormatarNumeroUnico(v_seq, v_dv, v_ano, v_segmento, v_tribunal, v_origem) end,
                v_seq, v_dv, v_ano, v_origem, nullif(p_BoletoID, 0), v_abertura, nullif(p_SetorID, 0), v_segredo,
                p_CompetenciaId, p_ClasseCNJId, 0, coalesce(nullif(p_intMunicipioTermoId, 0), v_comarca),
                p_Observacao, p_QuantidadeDocumentos, p_Volumes, p_ValorAcao,
                fnFlagDistribuicao(p_AssistenciaJudiciaria), fnFlagDistribuicao(p_ParteIsentaCustas), v_reuPreso,
                fnFlagDistribuicao(p_Plantao), fnDataDistribuicao(p_DataPlantao), fnFlagDistribuicao(p_ComarcaOrigem),
                case when v_excepcional then 'S' else 'N' end, v_autorId, v_reuId, p_ParteAtiva,
                p_AdvogadoParteAtiva, p_PartePassiva,
                case when v_excepcional then nullif(nullif(btrim(p_NumeroProcessoAntigo), ''), '-1') end)
        on conflict (intProcessoId, intMunicipioComarcaId) do nothing;
        exit when found;
        if v_excepcional and coalesce(p_ProcessoID, 0) > 0 then
            perform fnRecusarDistribuicao(11, 'Já existe um processo com este número antigo nesta comarca.');
        end if;
    end loop;

    if v_autorId is not null then
        v_vinculoAutorId := fnVincularParteDistribuicao(v_comarca, v_processoId, v_autorId, true, 'N', v_segredo);
        if v_advogadoId is not null then
            insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId)
            values (v_vinculoAutorId, v_advogadoId);
        end if;
    end if;
    if v_reuId is not null then
        perform fnVincularParteDistribuicao(v_comarca, v_processoId, v_reuId, false, v_reuPreso, v_segredo);
    end if;

    insert into tblProcessoStatusHistorico as h (intMunicipioComarcaId, intProcessoId, intProcessoStatusId,
                                                 dtaProcessoStatusHistorico, intUsuarioId)
    values (v_comarca, v_processoId, 1, v_data, p_UsuarioId)
    returning h.intProcessoStatusHistoricoId into v_statusId;

    if nullif(btrim(coalesce(p_NumeroCartaPrecatoria, '')), '') is not null
       and btrim(p_NumeroCartaPrecatoria) <> '0' then
        insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, intMunicipioId, strNumero, dtaExpedicao,
                                        strDeprecante, strPrazoCumprimento)
        values (v_processoId, v_comarca, nullif(p_MunicipioCartaPrecatoriaID, 0), p_NumeroCartaPrecatoria,
                fnDataDistribuicao(p_Expedicao), p_Deprecante, nullif(btrim(p_PrazoCumprimento), ''));
    end if;
    if nullif(btrim(coalesce(p_NumeroInquerito, '')), '') is not null and btrim(p_NumeroInquerito) <> '0' then
        insert into tblInquerito (intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito, intDistritoPolicialId,
                                  dtaFato, strOrigem)
        values (v_processoId, v_comarca,
                p_NumeroInquerito, fnDataDistribuicao(p_DataInquerito), nullif(p_DistritoPolicialID, 0),
                fnDataDistribuicao(p_dtaFato), p_strOrigem);
    end if;
    if fnFlagDistribuicao(p_ComarcaOrigem) = 'S' then
        insert into tblProcessoOrigem (intProcessoId, intMunicipioComarcaId, intNumeroProcesso,
                                       intMunicipioComarcaOrigemId, intMunicipioTermoId)
        values (v_processoId, v_comarca,
                coalesce(nullif(btrim(p_ProcessoIDOriginal), ''), nullif(btrim(p_strNumeroUnico), '')),
                nullif(p_MunicipioComarcaIDOriginal, 0), nullif(p_MunicipioTermoIDOriginal, 0));
    end if;

    -- From here on the competence's counters and then the court's number
    -- are locked to the end: only what needs them comes after.
    select * into v_escolha
      from fnEscolherVaraDistribuicao(p_TipoDistribuicao, v_comarca, p_CompetenciaId, v_data, p_VaraID,
                                      p_SecretariaID, p_ProcessoReferenciaID, p_JuizExcluidoId, null,
                                      v_excepcional);
    perform fnContarDistribuicao(v_comarca, p_CompetenciaId, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, 1);

    -- What the movement and the answer name, read once.
    select v.intUnidadeOrigemId, v.strVara, c.strCartorio, t.strTipoDistribuicao into v_nomes
      from tblVara v, tblCartorio c, tblTipoDistribuicao t
     where v.intVaraId = v_escolha.o_intVaraId and v.intMunicipioComarcaId = v_comarca
       and c.intCartorioId = v_escolha.o_intCartorioId and c.intMunicipioComarcaId = v_comarca
       and t.intTipoDistribuicaoId = p_TipoDistribuicao;

    if not v_numeroProprio then
        v_origem := v_nomes.intUnidadeOrigemId;
        if v_origem is null then
            perform fnRecusarDistribuicao(8, 'A vara escolhida não tem unidade de origem cadastrada.');
        end if;
        v_ano := extract(year from v_abertura)::integer;
        v_seq := fnProximoSequencial(v_ano, v_origem);
        v_dv := fnDigitoNumeroUnico(v_seq, v_ano, v_segmento, v_tribunal, v_origem);
        update tblProcesso p
           set strNumeroUnico = fnFormatarNumeroUnico(v_seq, v_dv, v_ano, v_segmento, v_tribunal, v_origem),
               intNSequencial = v_seq, intNDV = v_dv, intNAno = v_ano, intNUnidadeOrigemId = v_origem
         where p.intProcessoId = v_processoId and p.intMunicipioComarcaId = v_comarca;
    end if;

    v_juizId := fnJuizDaDistribuicao(v_comarca, v_escolha.o_intVaraId, v_data, p_JuizExcluidoId);
    v_escrivaoId := fnEscrivaoEmExercicio(v_comarca, v_escolha.o_intCartorioId, v_data);
    v_distribuicaoId := fnGravarLinhasDistribuicao(
        v_comarca, v_processoId, v_data, p_TipoDistribuicao, v_escolha.o_intVaraId, v_escolha.o_intCartorioId,
        v_juizId, v_escrivaoId, v_oficialId, case when p_TipoDistribuicao = 2 then p_ProcessoReferenciaID end,
        p_Motivo, p_UsuarioId, 'D', 'S', 'N', null, p_JuizExcluidoId, p_SetorID, p_CompetenciaId, v_escolha.o_sorteio,
        fnTextoMovimentoDistribuicao('D', v_nomes.strTipoDistribuicao, v_nomes.strVara, v_nomes.strCartorio),
        v_statusId);

    return row(0, ''::text, v_processoId,
               coalesce(fnFormatarNumeroUnico(v_seq, v_dv, v_ano, v_segmento, v_tribunal, v_origem), '')::text,
               v_data, coalesce(v_nomes.strVara, '')::text, coalesce(v_nomes.strCartorio, '')::text,
               coalesce((select j.strJuiz from tblJuiz j where j.intJuizId = v_juizId), '')::text,
               coalesce((select e.strEscrivao from tblEscrivao e where e.intEscrivaoId = v_escrivaoId), '')::text,
               coalesce((select o.strOficialJustica from tblOficialJustica o
                          where o.intOficialJusticaId = v_oficialId), '')::text)::tpResultadoDistribuicao;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return fnResultadoRecusa(v_dica::integer, v_mensagem, 0);
    when others then
        raise log 'fnDistribuirProcessoNovo: % (SQLSTATE %)', sqlerrm, sqlstate;
        return fnResultadoRecusa(99, 'Erro ao distribuir o processo: ' || fnTextoFalha(sqlstate), 0);
end
$$;

-- ---------------------------------------------------------------- rights

-- The helpers run only inside the procedures, with their owner's rights.
revoke execute on function fnVerificarCadastroExcepcional(integer, timestamp, integer),
    fnVarasCandidatas(integer, integer, timestamp, integer, integer, boolean),
    fnVerificarVaraRecebe(integer, integer, timestamp, integer, boolean),
    fnEscolherVaraDistribuicao(integer, integer, integer, timestamp, integer, integer, integer, integer, integer,
                               boolean)
    from public;

-- The exceptional registration is reached from the "Secretaria" and
-- "Magistrado" menus.
grant execute on function SP_Distribuicao to "rolCartorio", "rolMagistrado";
