-- The lawyer named on the initial petition is kept on the case, so that the
-- link of lawyers to parties can propose him to the plaintiff's side; the
-- capacities a person of the lawyer register holds are read as one text;
-- and a person acts for a party of a case once, whoever links him.

alter table tblProcesso add column intAdvogadoAutorId integer references tblAdvogado;

-- ---------------------------------------------------------------- one link per party and person

-- A link written twice (two workstations at once) leaves its first row.
delete from tblProcessoParteAdvogado a
 using tblProcessoParteAdvogado b
 where a.intProcessoParteId = b.intProcessoParteId and a.intAdvogadoId = b.intAdvogadoId
   and a.intProcessoParteAdvogadoId > b.intProcessoParteAdvogadoId;
create unique index tblProcessoParteAdvogado_parte_advogado
    on tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId);

-- ---------------------------------------------------------------- the distribution

-- As before, and the petition's lawyer recorded on the new case. A failure
-- of that last step undoes the whole distribution and is told in the
-- distribution's own words, never half a case.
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
begin
    begin
        v_resultado := fnDistribuirProcessoNovo(
            $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22,
            $23, $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34, $35, $36, $37, $38, $39, $40, $41, $42,
            $43, $44, $45, $46, $47, $48, $49, $50, $51, $52, $53, $57);
        if v_resultado.intErro = 0 and v_advogadoId is not null then
            update tblProcesso p
               set intAdvogadoAutorId = v_advogadoId
             where p.intProcessoId = v_resultado.intProcessoId and p.intMunicipioComarcaId = $8;
        end if;
    exception
        when others then
            raise log 'SP_Distribuicao: % (SQLSTATE %)', sqlerrm, sqlstate;
            v_resultado := fnResultadoRecusa(99, 'Erro ao distribuir o processo: ' || fnTextoFalha(sqlstate), 0);
    end;
    if upper(coalesce($56, '')) = 'S' then
        return next v_resultado;
    end if;
end
$$;

-- ---------------------------------------------------------------- capacities of a person

-- The capacities in which a person of the register may act for a party,
-- by the register's flags, as one text ("Advogado e Procurador").
create or replace function FListaTiposAdvogado(p_intAdvogadoId integer)
    returns text
    language sql stable
    set search_path = public, pg_temp
    as $$
    select coalesce(string_agg(t.strTipoAdvogado, ' e ' order by t.intTipoAdvogadoId), '')
      from tblAdvogado a
      join tblTipoAdvogado t
        on (t.intTipoAdvogadoId = 1 and a.bolAdvogado = 'S')
        or (t.intTipoAdvogadoId = 2 and a.bolProcurador = 'S')
        or (t.intTipoAdvogadoId = 3 and a.bolDefensor = 'S')
        or (t.intTipoAdvogadoId = 4 and a.bolPromotor = 'S')
     where a.intAdvogadoId = p_intAdvogadoId
$$;

revoke execute on function FListaTiposAdvogado(integer) from public;

-- ---------------------------------------------------------------- rights

-- Lawyers are linked to parties from the case registration hub, which the
-- "Cadastrar Processo" items of the secretariat, distribution and external
-- distribution menus open.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao', 'rolDistribuicaoCadastroProcesso',
                                   'rolDistribuicaoExterna']
    loop
        execute format('grant insert on tblProcessoParteAdvogado to %I', v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblprocessoparteadvogado', 'intprocessoparteadvogadoid'),
                       v_papel);
        execute format('grant execute on function FListaTiposAdvogado(integer) to %I', v_papel);
    end loop;
end
$$;
