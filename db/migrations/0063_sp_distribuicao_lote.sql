-- The redistribution of a case ("SP_DistribuicaoLote", and
-- "SP_DistribuicaoLoteLC140" for the special redistribution): the case goes
-- to the court and office that its type decides (a draw among the other
-- courts of the competence, dependency on a reference case, the court and
-- office given, or the only court), with the judge and clerk in office; the
-- new distribution, its movement and the case's reference row are written,
-- and the active cases appended to it follow it by dependency. The error
-- numbers are those of SP_Distribuicao, and 20 for a case that is not
-- distributed in the district.

create function fnRedistribuirProcesso(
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
    perform 1 from tblQuantidadeDistribuicao q
      where q.intMunicipioComarcaId = v_comarca and q.intCompetenciaId in (v_competencia, v_atual.intCompetenciaId)
      order by q.intCompetenciaId, q.intVaraId, q.intCartorioId
        for update;

    -- A draw sends the case to another court than the one it leaves.
    select * into v_escolha
      from fnEscolherVaraDistribuicao(p_TipoDistribuicao, v_comarca, v_competencia, v_data, p_VaraID, p_SecretariaID,
                                      p_ProcessoReferenciaID, p_JuizExcluidoId,
                                      case when p_TipoDistribuicao = 1 then v_atual.intVaraId end);

    perform fnTravarNumeracaoDistribuicao();

    if v_correcao then
        perform fnContarDistribuicao(v_comarca, v_atual.intCompetenciaId, v_atual.intVaraId, v_atual.intCartorioId, -1);
    end if;
    perform fnContarDistribuicao(v_comarca, v_competencia, v_escolha.o_intVaraId, v_escolha.o_intCartorioId, 1);

    update tblProcesso p
       set intCompetenciaId = v_competencia,
           intClasseCNJId = coalesce(nullif(p_ClasseCNJId, 0), p.intClasseCNJId)
     where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = p_ProcessoID;

    v_juizId := fnJuizEmExercicio(v_comarca, v_escolha.o_intVaraId, v_data);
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
        get stacked diagnostics v_mensagem = message_text;
        return fnResultadoRecusa(99, 'Erro ao redistribuir o processo: ' || v_mensagem, p_ProcessoID);
end
$$;

-- Both take the positional arguments of SP_Distribuicao up to MSG and, last,
-- the judge left out of the draw; they always return their row. Arguments
-- that only a new case uses are not read.
create function SP_DistribuicaoLote(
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
    erro integer, MSG text, JuizExcluidoId integer)
    returns setof tpResultadoDistribuicao
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    return next fnRedistribuirProcesso($1, $2, $3, $5, $6, $8, $27, $28, $29, $31, $47, $48, $52, $56, 'N');
end
$$;

-- The special redistribution: the same, its distribution marked as such.
create function SP_DistribuicaoLoteLC140(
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
    erro integer, MSG text, JuizExcluidoId integer)
    returns setof tpResultadoDistribuicao
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    return next fnRedistribuirProcesso($1, $2, $3, $5, $6, $8, $27, $28, $29, $31, $47, $48, $52, $56, 'S');
end
$$;

grant execute on function SP_DistribuicaoLote, SP_DistribuicaoLoteLC140 to rollumorapg;
