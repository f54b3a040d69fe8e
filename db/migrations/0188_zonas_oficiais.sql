-- The bailiffs' zones of the central of writs: who keeps them, and the
-- district each bailiff serves, so that the lists of these screens (and the
-- draw of bailiffs to zones) hold the district's own bailiffs.

alter table tblOficialJustica add column if not exists intMunicipioComarcaId integer;
create index if not exists tblOficialJustica_intMunicipioComarcaId
    on tblOficialJustica (intMunicipioComarcaId, strOficialJustica);

-- A bailiff already serving the registry offices, or the zones, of one
-- district belongs to it; one found in several districts is left for the
-- central to settle.
update tblOficialJustica o
   set intMunicipioComarcaId = d.intMunicipioComarcaId
  from (select intOficialJusticaId, min(intMunicipioComarcaId) as intMunicipioComarcaId
          from (select intOficialJusticaId, intMunicipioComarcaId from tblCartorioOficialJustica
                union
                select intOficialJusticaId, intMunicipioComarcaId from tblZonaGeograficaOficialJustica) s
         group by intOficialJusticaId
        having count(distinct intMunicipioComarcaId) = 1) d
 where d.intOficialJusticaId = o.intOficialJusticaId
   and o.intMunicipioComarcaId is null;

-- The administrator of the central keeps the zones with their
-- neighbourhoods, the assignments, the kinds of leave and the leaves; the
-- leave screen offers the bailiffs on the duty roster too.
grant select, insert, update, delete
    on tblZonaGeografica, tblZonaGeograficaBairro, tblZonaGeograficaOficialJustica,
       tblTipoAfastamento, tblAfastamentoOficialJustica
    to "rolCentralMandadosAdministrador";
grant select on tblPlantaoOficialJustica to "rolCentralMandadosAdministrador";

-- The central finds a zone by its neighbourhood.
grant select on tblZonaGeograficaBairro to "rolCentralMandados";

-- A zone that still has neighbourhoods stays: the database refuses its
-- removal instead of taking them with it, so a neighbourhood added from
-- another workstation while the zone was being deleted is never lost.
do $$
declare
    v_nome text;
begin
    select c.conname into v_nome
      from pg_constraint c
     where c.conrelid = 'tblzonageograficabairro'::regclass
       and c.confrelid = 'tblzonageografica'::regclass
       and c.contype = 'f' and c.confdeltype = 'c';
    if v_nome is not null then
        execute format('alter table tblZonaGeograficaBairro drop constraint %I', v_nome);
        alter table tblZonaGeograficaBairro
            add constraint tblZonaGeograficaBairro_zona_fkey
            foreign key (intZonaGeograficaId, intMunicipioComarcaId)
            references tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId);
    end if;
end
$$;
