-- A procedure that catches a failure and hands it back as its message says
-- it in the clerk's words, by the failure's SQLSTATE; the server's English
-- stays in the server's log.

create or replace function fnTextoFalha(p_sqlstate text)
    returns text
    language sql immutable
    set search_path = pg_catalog
    as $$
    select case
        when p_sqlstate = '22001' then 'Um texto informado é maior do que o campo aceita.'
        when p_sqlstate = '23502' then 'Um campo obrigatório não foi informado.'
        when p_sqlstate = '23514' then 'Um dos valores informados não é aceito.'
        when p_sqlstate = '23503' then 'Um dos valores informados não está cadastrado.'
        when p_sqlstate = '23505' then 'Já existe um registro com estes dados.'
        when p_sqlstate in ('22P02', '22007', '22008') then 'Um dos valores informados é inválido.'
        when p_sqlstate = '22003' then 'Um número informado está fora do limite aceito.'
        when p_sqlstate = '42501' then 'O seu perfil não tem permissão para esta operação.'
        else 'O banco de dados não concluiu a operação (código ' || coalesce(p_sqlstate, '?') || ').'
    end
$$;

do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao']
    loop
        execute format('grant execute on function fnTextoFalha(text) to %I', v_papel);
    end loop;
end
$$;

-- The party register's procedure, as before, with its failure told that way.
create or replace function sp_CadastrarParte(
    p_intTipoParteId integer, p_strParte text, p_strEndereco text, p_strComplemento text, p_strBairro text,
    p_strCEP text, p_intMunicipioId integer, p_strFoneResidencial text, p_strFoneComercial text,
    p_strCelular text, p_strFax text, p_strEmail text, p_intTipoPessoa integer, p_intOpcao integer,
    p_intParteIdSaida integer, p_strPai text, p_strMae text, p_strResponsavel text,
    p_dtaNascimento timestamp, p_intEstadoCivilId integer, p_intNacionalidadeId integer,
    p_intProfissaoId integer, p_intGrauInstrucaoId integer, p_strLocalTrabalho text, p_bolSexo text,
    p_intMunicipioNaturalidadeId integer, p_intParteFisicaIdSaida integer, p_strNomeFantasia text,
    p_intParteJuridicaIdSaida integer, p_intUsuarioId integer, p_bolPerfil text,
    p_intMunicipioComarcaId integer default null)
    returns table (intParteId integer, erro integer, msg text)
    language plpgsql volatile
    as $$
declare
    v_id integer;
begin
    if p_strParte is null or btrim(p_strParte) = '' then
        return query select null::integer, 1, 'O Nome da Parte é Obrigatório!'::text;
        return;
    end if;
    if p_intTipoParteId is null or p_intTipoParteId not in (1, 2, 3)
       or p_intTipoPessoa is distinct from p_intTipoParteId then
        return query select null::integer, 2, 'Tipo da parte inválido!'::text;
        return;
    end if;
    if p_intTipoParteId = 1 and (p_bolSexo is null or p_bolSexo not in ('M', 'F')) then
        return query select null::integer, 3, 'O sexo da parte é obrigatório!'::text;
        return;
    end if;
    if p_intTipoParteId = 3 and (p_bolPerfil is null or p_bolPerfil not in ('M', 'E', 'F')) then
        return query select null::integer, 4, 'Escolha o tipo do órgão!'::text;
        return;
    end if;

    begin
        insert into tblParte as pa (strParte, strEndereco, strComplemento, strBairro, strCEP, intMunicipioId,
                                    strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail,
                                    intTipoParteId, intMunicipioComarcaId)
        values (p_strParte, p_strEndereco, p_strComplemento, p_strBairro, p_strCEP, p_intMunicipioId,
                p_strFoneResidencial, p_strFoneComercial, p_strCelular, p_strFax, p_strEmail, p_intTipoParteId,
                p_intMunicipioComarcaId)
        returning pa.intParteId into v_id;

        if p_intTipoParteId = 1 then
            insert into tblParteFisica (intParteId, strPai, strMae, strResponsavel, dtaNascimento, intEstadoCivilId,
                                        intNacionalidadeId, intProfissaoId, intGrauInstrucaoId, strLocalTrabalho,
                                        bolSexo, intMunicipioNaturalidadeId, intMunicipioComarcaId)
            values (v_id, p_strPai, p_strMae, p_strResponsavel, p_dtaNascimento, p_intEstadoCivilId,
                    p_intNacionalidadeId, p_intProfissaoId, p_intGrauInstrucaoId, p_strLocalTrabalho, p_bolSexo,
                    p_intMunicipioNaturalidadeId, p_intMunicipioComarcaId);
        else
            insert into tblParteJuridica (intParteId, strNomeFantasia, intMunicipioComarcaId)
            values (v_id, p_strNomeFantasia, p_intMunicipioComarcaId);
            if p_intTipoParteId = 3 then
                insert into tblPartePerfil (intParteId, bolPerfil) values (v_id, p_bolPerfil);
            end if;
        end if;
    exception when others then
        -- The block's own work is undone; the caller learns why in its own
        -- language, and the server's words go to the server's log.
        raise log 'sp_CadastrarParte: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select null::integer, 99, ('Erro ao cadastrar a parte: ' || fnTextoFalha(sqlstate))::text;
        return;
    end;

    return query select v_id, 0, ''::text;
end
$$;

-- The distribution and the redistribution, as before, with an unforeseen
-- failure told the same way.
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
                                 strAdvogadoParteAtiva, strPartePassiva)
        values (v_processoId, v_comarca,
                case when v_numeroProprio
                     then fnFormatarNumeroUnico(v_seq, v_dv, v_ano, v_segmento, v_tribunal, v_origem) end,
                v_seq, v_dv, v_ano, v_origem, nullif(p_BoletoID, 0), v_abertura, nullif(p_SetorID, 0), v_segredo,
                p_CompetenciaId, p_ClasseCNJId, 0, coalesce(nullif(p_intMunicipioTermoId, 0), v_comarca),
                p_Observacao, p_QuantidadeDocumentos, p_Volumes, p_ValorAcao,
                fnFlagDistribuicao(p_AssistenciaJudiciaria), fnFlagDistribuicao(p_ParteIsentaCustas), v_reuPreso,
                fnFlagDistribuicao(p_Plantao), fnDataDistribuicao(p_DataPlantao), fnFlagDistribuicao(p_ComarcaOrigem),
                case when v_excepcional then 'S' else 'N' end, v_autorId, v_reuId, p_ParteAtiva,
                p_AdvogadoParteAtiva, p_PartePassiva)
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
                                      p_SecretariaID, p_ProcessoReferenciaID, p_JuizExcluidoId, null);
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

create or replace function fnRedistribuirProcesso(
    p_TipoDistribuicao integer, p_DistribuicaoouRedistribuicao text, p_RedistribuicaoNormal text,
    p_UsuarioId integer, p_ProcessoID integer, p_MunicipioComarcaID integer, p_ProcessoReferenciaID integer,
    p_VaraID integer, p_SecretariaID integer, p_Motivo text, p_ClasseCNJId integer, p_CompetenciaId integer,
    p_intMotivoRedistribuicaoid integer, p_JuizExcluidoId integer, p_bolEspecial char(1))
    returns tpResultadoDistribuicao
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_comarca integer := p_MunicipioComarcaID;
    v_data timestamp;
    v_atual record;
    v_competencia integer;
    v_escolha record;
    -- The callers send 'N' for an ordinary redistribution and 'S' for the
    -- one that corrects a typing error.
    v_correcao boolean := fnFlagDistribuicao(p_RedistribuicaoNormal) = 'S';
    v_flag char(1) := case when upper(btrim(coalesce(p_DistribuicaoouRedistribuicao, ''))) = 'D' then 'D' else 'R' end;
    v_juizId integer;
    v_escrivaoId integer;
    v_distribuicaoId integer;
    v_competenciaTravada integer;
    v_apensado integer;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(p_UsuarioId, v_comarca);
    v_data := getdate();

    select p.intCompetenciaId, p.intSetorId, d.intVaraId, d.intCartorioId into v_atual
      from tblProcesso p
      join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = p_ProcessoID
       for update of p;
    if not found then
        perform fnRecusarDistribuicao(20, 'Processo não encontrado nesta comarca ou ainda não distribuído.');
    end if;
    v_competencia := coalesce(nullif(p_CompetenciaId, 0), v_atual.intCompetenciaId);

    if p_TipoDistribuicao is null or p_TipoDistribuicao not in (1, 2, 3, 4, 12)
       or not exists (select from tblTipoDistribuicao t where t.intTipoDistribuicaoId = p_TipoDistribuicao) then
        perform fnRecusarDistribuicao(7, 'Tipo de distribuição inválido.');
    end if;
    if coalesce(p_ClasseCNJId, 0) > 0
       and not exists (select from tblCompetenciaClasseCNJ cc
                        where cc.intCompetenciaId = v_competencia and cc.intClasseCNJId = p_ClasseCNJId) then
        perform fnRecusarDistribuicao(5, 'A classe não pertence à competência escolhida.');
    end if;
    if p_TipoDistribuicao = 2 and p_ProcessoReferenciaID = p_ProcessoID then
        perform fnRecusarDistribuicao(2, 'Um processo não pode depender de si mesmo.');
    end if;

    -- The counters of both competences, the case's and the new one, in one
    -- order, since a correction gives the old court its case back.
    for v_competenciaTravada in
        select distinct c from unnest(array[v_competencia, v_atual.intCompetenciaId]) c order by c
    loop
        perform fnTravarContadores(v_comarca, v_competenciaTravada);
    end loop;

    -- A draw sends the case to another court than the one it leaves.
    select * into v_escolha
      from fnEscolherVaraDistribuicao(p_TipoDistribuicao, v_comarca, v_competencia, v_data, p_VaraID, p_SecretariaID,
                                      p_ProcessoReferenciaID, p_JuizExcluidoId,
                                      case when p_TipoDistribuicao = 1 then v_atual.intVaraId end);

    if v_correcao then
        perform fnContarDistribuicao(v_comarca, v_atual.intCompetenciaId, v_atual.intVaraId, v_atual.intCartorioId, -1);
    end if;
    perform fnContarDistribuicao(v_comarca, v_competencia, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, 1);

    update tblProcesso p
       set intCompetenciaId = v_competencia,
           intClasseCNJId = coalesce(nullif(p_ClasseCNJId, 0), p.intClasseCNJId)
     where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = p_ProcessoID;

    v_juizId := fnJuizDaDistribuicao(v_comarca, v_escolha.o_intVaraId, v_data, p_JuizExcluidoId);
    v_escrivaoId := fnEscrivaoEmExercicio(v_comarca, v_escolha.o_intCartorioId, v_data);
    v_distribuicaoId := fnGravarDistribuicao(
        v_comarca, p_ProcessoID, v_data, p_TipoDistribuicao, v_escolha.o_intVaraId, v_escolha.o_intCartorioId,
        v_juizId, v_escrivaoId, null, case when p_TipoDistribuicao = 2 then p_ProcessoReferenciaID end, p_Motivo,
        p_UsuarioId, v_flag, case when v_correcao then 'N' else 'S' end, p_bolEspecial, p_intMotivoRedistribuicaoid,
        p_JuizExcluidoId, v_atual.intSetorId, v_competencia, v_escolha.o_sorteio);

    for v_apensado in
        select a.intProcessoApensadoId
          from tblProcessoApenso a
          join viewProcesso v on v.intProcessoId = a.intProcessoApensadoId and v.intMunicipioComarcaId = a.intMunicipioComarcaId
         where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = p_ProcessoID
           and v.intProcessoStatusId in (1, 2)
         order by a.intProcessoApensadoId
    loop
        perform fnGravarDistribuicao(
            v_comarca, v_apensado, v_data, 2, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, v_juizId, v_escrivaoId,
            null, p_ProcessoID, p_Motivo, p_UsuarioId, 'R', case when v_correcao then 'N' else 'S' end, p_bolEspecial,
            p_intMotivoRedistribuicaoid, null, v_atual.intSetorId, v_competencia, null);
    end loop;

    return fnResultadoDistribuicao(v_comarca, p_ProcessoID, v_distribuicaoId);
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return fnResultadoRecusa(v_dica::integer, v_mensagem, p_ProcessoID);
    when others then
        raise log 'fnRedistribuirProcesso: % (SQLSTATE %)', sqlerrm, sqlstate;
        return fnResultadoRecusa(99, 'Erro ao redistribuir o processo: ' || fnTextoFalha(sqlstate), p_ProcessoID);
end
$$;
