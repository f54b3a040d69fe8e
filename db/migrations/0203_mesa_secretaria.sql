-- The registry office's writ desk. The bundles it builds, sends and
-- receives go through the bundle functions; what it adds here is taking a
-- writ out of the central's flow before it is put in any bundle.

-- Takes a writ the central's choice has given a bailiff, and that no bundle
-- has held yet, back to the direct flow: a step 1 saying so, the bailiff
-- rows gone, the raise the choice made given back to the assignment it was
-- made on, the writ no longer for the central and without zone. Lock order
-- as every writ step: the case (with the office's rules on user, secrecy and
-- sector), then the writ. One row: erro (0 done) and MSG.
create or replace function sp_CancelarDistribuicaoMandado(p_intMunicipioComarcaId integer,
                                                          p_intMandadoId integer,
                                                          p_intUsuarioId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := p_intMunicipioComarcaId;
    v_id constant integer := p_intMandadoId;
    v_usuario constant integer := p_intUsuarioId;
    v_processo integer;
    v_sessao record;
    v_recusa text;
    v_md record;
    v_situacao integer;
    v_lote integer;
begin
    select md.intProcessoId into v_processo
      from tblMandado md where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_processo is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text;
        return;
    end if;

    v_recusa := fnRecusaEscritaMandado(v_comarca, v_processo, v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa;
        return;
    end if;

    select md.intSetorId, md.bolDistribuirParaCentral into v_md
      from tblMandado md
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca
       for update of md;
    select h.intMandadoHistoricoSituacaoId into v_situacao
      from tblMandadoHistorico h
     where h.intMandadoId = v_id and h.intMunicipioComarcaId = v_comarca
     order by h.intMandadoHistoricoId desc
     limit 1;
    -- A bundle row of any kind, sent or not, means the writ is on its way:
    -- the bundle's own steps take it out, not this.
    select d.intTransferenciaLoteId into v_lote
      from tblTransferenciaDocumento d
     where d.intNumeroDocumentoId = v_id and d.intMunicipioComarcaId = v_comarca
     order by d.intTransferenciaLoteId
     limit 1;
    if v_lote is not null then
        return query select 3, ('Mandado já utilizado no lote nº ' || v_lote || '. Tente novamente')::text;
        return;
    end if;
    if v_md.intSetorId is distinct from v_sessao.intSetorId or v_md.bolDistribuirParaCentral <> 'S'
       or v_situacao is distinct from 101
       or not exists (select from tblMandadoOficialJustica mo
                       where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca
                         and mo.bolAtivo = 'S') then
        return query select 4, ('A distribuição do expediente nº ' || v_id || ' não pode ser cancelada.')::text;
        return;
    end if;

    update tblZonaGeograficaOficialJustica z set intQtde = greatest(z.intQtde - 1, 0)
      from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S'
       and z.intZonaGeograficaOficialJusticaId = mo.intZonaGeograficaOficialJusticaId
       and z.intQtde is not null;
    delete from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca;
    update tblMandado md set bolDistribuirParaCentral = 'N', intZonaGeograficaId = 0
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                     intMandadoHistoricoSituacaoId, strMandadoHistorico)
    values (v_id, v_comarca, clock_timestamp(), 1, 'Distribuição para a Central de Mandados cancelada');
    return query select 0, ''::text;
end
$$;

-- "Protocolo Eletrônico" of the secretariat's, the magistrate's and the two
-- centrals' menus.
revoke execute on function sp_CancelarDistribuicaoMandado(integer, integer, integer) from public;
grant execute on function sp_CancelarDistribuicaoMandado(integer, integer, integer)
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito";

-- What the desk's lists read of each writ (its steps, old number, bailiff,
-- zone, recipients), for the menus that open it and did not read them yet;
-- the rows stay under the secrecy policy of each table.
grant select on tblZonaGeografica to "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito";
grant select on tblMandadoNumeroAntigo, tblMandadoHistorico, tblMandadoHistoricoSituacao, tblMandadoOficialJustica,
                tblMandadoParte
    to "rolCentraldePrecatria", "rolCentralInquerito";
-- Each writ's template and its group, by title.
grant select on tblDocumentoModelo, tblDocumentoGrupo to "rolCentralInquerito";
