-- The distribution of a new case ("SP_Distribuicao"): the initial petition,
-- the appeal received for the appeal panel and the exceptional registration
-- call it, the first two by position, the last by name. One call does the
-- whole distribution in the caller's statement: either everything is
-- written (the case, its parties, the distribution, the movement, the
-- status, the slip link, the precatory letter, the inquiry, the origin, the
-- counters and the record of the draw) or nothing is, and the result row
-- says why.
--
-- Error numbers of the result row: 0 distributed; -1 the user id is not the
-- connected user's; -2 the user has no active profile in the district;
-- -7 the slip already belongs to a case; 1 no court can take the
-- competence; 2 reference case not found or of another competence; 3 the
-- court or office chosen does not serve the competence; 4 the competence
-- has no single court; 5 the class does not belong to the competence;
-- 6 slip not found or cancelled; 7 unknown type of distribution; 8 the
-- court has no origin unit; 9 unique numbering not configured or exhausted;
-- 10 unique number given is invalid or taken; 11 old number taken; 13 to 16
-- a party, lawyer or bailiff that does not exist; 99 any other failure,
-- with the server's message.

-- 'S' when the flag is 'S' (in any case), else 'N'.
create function fnFlagDistribuicao(p_flag text) returns char(1)
    language sql immutable
    as $$ select case when upper(btrim(coalesce(p_flag, ''))) = 'S' then 'S' else 'N' end::char(1) $$;

-- A party registered from the name typed at the petition, numbered like the
-- party register does, under the same lock.
create function fnCadastrarParteDistribuicao(p_strParte text, p_intMunicipioComarcaId integer) returns integer
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_id integer;
begin
    lock table tblParte in share row exclusive mode;
    select coalesce(max(p.intParteId), 0) + 1 into v_id from tblParte p;
    insert into tblParte (intParteId, strParte, intMunicipioComarcaId)
    values (v_id, btrim(p_strParte), p_intMunicipioComarcaId);
    return v_id;
end
$$;

-- Links a party to a new case on the active (plaintiff) or passive side,
-- with the first participation type of that side. Answers the link's id.
create function fnVincularParteDistribuicao(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                            p_intParteId integer, p_ativo boolean, p_bolPreso char(1),
                                            p_bolSegredoJustica char(1))
    returns integer
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_id integer;
begin
    select coalesce(max(pp.intProcessoParteId), 0) + 1 into v_id
      from tblProcessoParte pp where pp.intMunicipioComarcaId = p_intMunicipioComarcaId;
    insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId,
                                  intTipoParticipacaoId, bolParteAutora, bolPreso, bolSegredoJustica)
    values (v_id, p_intMunicipioComarcaId, p_intProcessoId, p_intParteId,
            (select min(t.intTipoParticipacaoId) from tblTipoParticipacao t
              where t.bolAtivoPassivo = case when p_ativo then 'A' else 'P' end),
            case when p_ativo then 'S' else 'N' end, case when p_ativo then 'N' else p_bolPreso end,
            p_bolSegredoJustica);
    return v_id;
end
$$;

create function fnDistribuirProcessoNovo(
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
    v_segmento text;
    v_tribunal text;
    v_numeroDado text[];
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

    -- The slip is locked, so that two distributions of the same slip run one
    -- after the other and the second sees the case of the first.
    if coalesce(p_BoletoID, 0) > 0 then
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
        if exists (select from tblProcesso p where p.intMunicipioComarcaId = v_comarca and p.intBoletoId = p_BoletoID) then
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

    select * into v_escolha
      from fnEscolherVaraDistribuicao(p_TipoDistribuicao, v_comarca, p_CompetenciaId, v_data, p_VaraID,
                                      p_SecretariaID, p_ProcessoReferenciaID, p_JuizExcluidoId, null);

    perform fnTravarNumeracaoDistribuicao();

    if v_excepcional and coalesce(p_ProcessoID, 0) > 0 then
        v_processoId := p_ProcessoID;
        if exists (select from tblProcesso p where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = v_processoId) then
            perform fnRecusarDistribuicao(11, 'Já existe um processo com este número antigo nesta comarca.');
        end if;
    else
        select coalesce(max(p.intProcessoId), 0) + 1 into v_processoId
          from tblProcesso p where p.intMunicipioComarcaId = v_comarca;
    end if;

    -- A case of this court of justice keeps the unique number it already
    -- has; any other case gets the next number of its court's origin unit.
    if v_numeroDado is not null and v_numeroDado[4] = v_segmento and v_numeroDado[5] = v_tribunal then
        v_seq := v_numeroDado[1]::integer;
        v_dv := v_numeroDado[2]::integer;
        v_ano := v_numeroDado[3]::integer;
        v_origem := v_numeroDado[6]::integer;
        if exists (select from tblProcesso p
                    where p.intMunicipioComarcaId = v_comarca and p.intNSequencial = v_seq and p.intNAno = v_ano
                      and p.intNUnidadeOrigemId = v_origem) then
            perform fnRecusarDistribuicao(10, 'Já existe um processo com este número único nesta comarca.');
        end if;
    else
        select v.intUnidadeOrigemId into v_origem
          from tblVara v where v.intVaraId = v_escolha.o_intVaraId and v.intMunicipioComarcaId = v_comarca;
        if v_origem is null then
            perform fnRecusarDistribuicao(8, 'A vara escolhida não tem unidade de origem cadastrada.');
        end if;
        v_ano := extract(year from v_abertura)::integer;
        v_seq := fnProximoSequencial(v_ano, v_origem);
        v_dv := fnDigitoNumeroUnico(v_seq, v_ano, v_segmento, v_tribunal, v_origem);
    end if;

    if v_autorId is null and nullif(btrim(p_ParteAtiva), '') is not null then
        v_autorId := fnCadastrarParteDistribuicao(p_ParteAtiva, v_comarca);
    end if;
    if v_reuId is null and nullif(btrim(p_PartePassiva), '') is not null then
        v_reuId := fnCadastrarParteDistribuicao(p_PartePassiva, v_comarca);
    end if;

    insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico, intNSequencial, intNDV, intNAno,
                             intNUnidadeOrigemId, intBoletoId, dtaAbertura, intSetorId, bolSegredoJustica,
                             intCompetenciaId, intClasseCNJId, intProcessoPrincipalId, intMunicipioId, strObservacao,
                             intQuantidadeDocumentos, intVolumes, monAcao, bolAssistenciaJudiciaria,
                             bolParteIsentaCustas, bolReuPreso, bolPlantao, dtaPlantao, bolComarcaOrigem,
                             bolExcepcional, intParteAutorId, intParteReuId, strParteAtiva, strAdvogadoParteAtiva,
                             strPartePassiva)
    values (v_processoId, v_comarca, fnFormatarNumeroUnico(v_seq, v_dv, v_ano, v_segmento, v_tribunal, v_origem),
            v_seq, v_dv, v_ano, v_origem, nullif(p_BoletoID, 0), v_abertura, nullif(p_SetorID, 0), v_segredo,
            p_CompetenciaId, p_ClasseCNJId, 0, coalesce(nullif(p_intMunicipioTermoId, 0), v_comarca), p_Observacao,
            p_QuantidadeDocumentos, p_Volumes, p_ValorAcao, fnFlagDistribuicao(p_AssistenciaJudiciaria),
            fnFlagDistribuicao(p_ParteIsentaCustas), v_reuPreso, fnFlagDistribuicao(p_Plantao),
            fnDataDistribuicao(p_DataPlantao), fnFlagDistribuicao(p_ComarcaOrigem),
            case when v_excepcional then 'S' else 'N' end, v_autorId, v_reuId, p_ParteAtiva, p_AdvogadoParteAtiva,
            p_PartePassiva);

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

    select coalesce(max(h.intProcessoStatusHistoricoId), 0) + 1 into v_statusId
      from tblProcessoStatusHistorico h where h.intMunicipioComarcaId = v_comarca;
    insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                            intProcessoStatusId, dtaProcessoStatusHistorico, intUsuarioId)
    values (v_statusId, v_comarca, v_processoId, 1, v_data, p_UsuarioId);

    perform fnContarDistribuicao(v_comarca, p_CompetenciaId, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, 1);
    v_distribuicaoId := fnGravarDistribuicao(
        v_comarca, v_processoId, v_data, p_TipoDistribuicao, v_escolha.o_intVaraId, v_escolha.o_intCartorioId,
        fnJuizEmExercicio(v_comarca, v_escolha.o_intVaraId, v_data),
        fnEscrivaoEmExercicio(v_comarca, v_escolha.o_intCartorioId, v_data), v_oficialId,
        case when p_TipoDistribuicao = 2 then p_ProcessoReferenciaID end, p_Motivo, p_UsuarioId, 'D', 'S', 'N',
        null, p_JuizExcluidoId, p_SetorID, p_CompetenciaId, v_escolha.o_sorteio);
    update tblProcessoReferencia r set intProcessoStatusHistoricoId = v_statusId
     where r.intProcessoId = v_processoId and r.intMunicipioComarcaId = v_comarca;

    if nullif(btrim(coalesce(p_NumeroCartaPrecatoria, '')), '') is not null
       and btrim(p_NumeroCartaPrecatoria) <> '0' then
        insert into tblCartaPrecatoria (intCartaPrecatoriaId, intProcessoId, intMunicipioComarcaId, intMunicipioId,
                                        strNumero, dtaExpedicao, strDeprecante, strPrazoCumprimento)
        values ((select coalesce(max(c.intCartaPrecatoriaId), 0) + 1 from tblCartaPrecatoria c), v_processoId,
                v_comarca, nullif(p_MunicipioCartaPrecatoriaID, 0), p_NumeroCartaPrecatoria,
                fnDataDistribuicao(p_Expedicao), p_Deprecante, nullif(btrim(p_PrazoCumprimento), ''));
    end if;
    if nullif(btrim(coalesce(p_NumeroInquerito, '')), '') is not null and btrim(p_NumeroInquerito) <> '0' then
        insert into tblInquerito (intInqueritoId, intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito,
                                  intDistritoPolicialId, dtaFato, strOrigem)
        values ((select coalesce(max(i.intInqueritoId), 0) + 1 from tblInquerito i), v_processoId, v_comarca,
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

    return fnResultadoDistribuicao(v_comarca, v_processoId, v_distribuicaoId);
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return fnResultadoRecusa(v_dica::integer, v_mensagem, 0);
    when others then
        get stacked diagnostics v_mensagem = message_text;
        return fnResultadoRecusa(99, 'Erro ao distribuir o processo: ' || v_mensagem, 0);
end
$$;

-- The procedure itself, with the parameters in the order and with the names
-- the callers use; erro and MSG stand for the callers' output variables and
-- are not read: their values come back in the result row, which is
-- returned when BOLMOSTRASELECT is 'S'. The last argument is the judge
-- left out of the draw.
create function SP_Distribuicao(
    TipoDistribuicao integer, DistribuicaoouRedistribuicao text, RedistribuicaoNormal text, Excepcional text,
    UsuarioId integer, ProcessoID integer, Abertura timestamp, MunicipioComarcaID integer, ParteAtiva text,
    AdvogadoParteAtiva text, PartePassiva text, Observacao text, QuantidadeDocumentos integer, Volumes integer,
    BoletoID integer, Plantao text, DataPlantao timestamp, AssistenciaJudiciaria text, ParteIsentaCustas text,
    SegredoJustica text, ReuPreso text, ClassificacaoID integer, SetorID integer, ComarcaOrigem text,
    ValorAcao numeric, NumeroProcessoAntigo text, ProcessoReferenciaID integer, VaraID integer,
    SecretariaID integer, OficialID integer, Motivo text, MunicipioCartaPrecatoriaID integer, Expedicao timestamp,
    NumeroCartaPrecatoria text, Deprecante text, PrazoCumprimento text, DistritoPolicialID integer,
    DataInquerito timestamp, dtaFato timestamp, strOrigem text, NumeroInquerito text, ProcessoIDOriginal text,
    MunicipioComarcaIDOriginal integer, intMunicipioTermoId integer, MunicipioTermoIDOriginal integer,
    DataPagamento timestamp, ClasseCNJId integer, CompetenciaId integer, intParteAutorId integer,
    intAdvogadoAutorId integer, intParteReuId integer, intMotivoRedistribuicaoid integer, strNumeroUnico text,
    erro integer, MSG text, BOLMOSTRASELECT text, JuizExcluidoId integer default null)
    returns setof tpResultadoDistribuicao
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_resultado tpResultadoDistribuicao;
begin
    v_resultado := fnDistribuirProcessoNovo(
        $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22, $23,
        $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34, $35, $36, $37, $38, $39, $40, $41, $42, $43, $44,
        $45, $46, $47, $48, $49, $50, $51, $52, $53, $57);
    if upper(coalesce($56, '')) = 'S' then
        return next v_resultado;
    end if;
end
$$;

grant execute on function SP_Distribuicao to rollumorapg;
