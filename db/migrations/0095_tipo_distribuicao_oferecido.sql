-- Which types of distribution the initial petition offers ('S'); a type
-- kept for other uses (redistributions, say) is marked 'N'.
alter table tblTipoDistribuicao add column bolDistribuicao char(1) not null default 'S'
    check (bolDistribuicao in ('S', 'N'));
