-- Mends of the registers, the lawyer move and the payment slip: one slip
-- pays one thing, a new case or an intermediate petition, whichever takes it
-- first under the slip's lock.

-- ---------------------------------------------------------------- one slip, one use

-- As before, and a slip already registered by an intermediate petition of
-- the district pays no new case. The petition's save judges the cases under
-- the same lock, so whichever of the two commits first keeps the slip.
create or replace function SP_Distribuicao(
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
    v_advogadoId integer := nullif($50, 0);
    v_papel text := fnPapelSessao();
    v_numeroBoleto bigint;
begin
    if fnFlagDistribuicao($4) <> 'S'
       and not (exists (select from pg_roles r where r.rolname = v_papel)
                and pg_has_role(session_user, v_papel, 'MEMBER')
                and (pg_has_role(v_papel, 'rolPreDistribuicao', 'MEMBER')
                     or pg_has_role(v_papel, 'rolDistribuicaoExterna', 'MEMBER'))) then
        v_resultado := fnResultadoRecusa(22, 'O perfil do usuário não permite distribuir processo novo.', 0);
    else
        begin
            -- The slip's number is locked to the commit before it is judged
            -- (the lock the intermediate petition takes too), so that of a
            -- petition and a new case racing for one slip the later waits
            -- and finds the slip taken.
            if coalesce($15, 0) > 0 then
                select b.intNumeroBoleto into v_numeroBoleto
                  from tblBoleto b
                 where b.intBoletoId = $15 and b.intMunicipioComarcaId = $8;
                if v_numeroBoleto is not null then
                    perform fnTravarNumeroBoleto($8, v_numeroBoleto);
                    if exists (select from tblPeticaoIntermediaria pi
                                 join tblBoleto b on b.intBoletoId = pi.intBoletoId
                                  and b.intMunicipioComarcaId = pi.intMunicipioComarcaId
                                where pi.intMunicipioComarcaId = $8 and b.intNumeroBoleto = v_numeroBoleto) then
                        v_resultado := fnResultadoRecusa(
                            -7, 'O Número do Boleto já está relacionado a uma Petição Intermediária.', 0);
                    end if;
                end if;
            end if;
            if v_resultado.intErro is null then
                v_resultado := fnDistribuirProcessoNovo(
                    $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22,
                    $23, $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34, $35, $36, $37, $38, $39, $40, $41, $42,
                    $43, $44, $45, $46, $47, $48, $49, $50, $51, $52, $53, $57);
                if v_resultado.intErro = 0 and v_advogadoId is not null then
                    update tblProcesso p
                       set intAdvogadoAutorId = v_advogadoId
                     where p.intProcessoId = v_resultado.intProcessoId and p.intMunicipioComarcaId = $8;
                end if;
            end if;
        exception
            when others then
                raise log 'SP_Distribuicao: % (SQLSTATE %)', sqlerrm, sqlstate;
                v_resultado := fnResultadoRecusa(99, 'Erro ao distribuir o processo: ' || fnTextoFalha(sqlstate), 0);
        end;
    end if;
    if upper(coalesce($56, '')) = 'S' then
        return next v_resultado;
    end if;
end
$$;
