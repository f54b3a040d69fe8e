#pragma once

class TFormPrincipal;

// The main window's launchers of the reports that their filter dialog prints
// itself: the dialog is configured and shown; its "&Imprimir" builds the
// report from the choices, previews it and frees it, and the dialog goes on
// living until the clerk closes it.
void LancarImprobidadeAdministrativa(TFormPrincipal& principal);
void LancarCrimesContraVida(TFormPrincipal& principal);
void LancarMovimentosPorSecretaria(TFormPrincipal& principal);
// "Relatório Estatístico de Divórcios para IBGE": the period-and-court dialog.
void LancarDivorcioIBGE(TFormPrincipal& principal);
// The hearings report of one office: the secretariat's and magistrate's
// item (with the case status) or the central of writs' "Audiências
// Marcadas" (without it). Outside the appeal panel the agenda band is left
// out; in it the clerk may save the agenda as text after the preview.
void LancarAudienciasMarcadas(TFormPrincipal& principal, bool comStatus);

// The case query prints the cases of the party or lawyer of its current row
// through the reports layer, which the case records do not reach: this
// installs its two printing hooks.
void InstalarRelatoriosConsulta();
// "Relatório de Processos com Réu Preso": the period, court and status
// dialog, shown again after each report until it is cancelled.
void LancarProcessosReuPreso(TFormPrincipal& principal);
// "Relatório de  Armas, objetos e Valores": its dialog, opened by the menu.
void LancarArmasObjetosValores(TFormPrincipal& principal);
// "Relatório de Réus Presos" (both menus).
void LancarReusPresos(TFormPrincipal& principal);
// "Relatório de Réu Preso Provisório/Sentenciado": its dialog in mode 1.
void LancarReuPresoProvisorio(TFormPrincipal& principal);
// "Relatório de Movimentações": the secretariat's and magistrate's item
// fixes the court of the session's registry office; the distribution's
// leaves it free.
void LancarMovimentacoes(TFormPrincipal& principal, bool doCartorio);
// "Relatório Ultima Movimentação": the last-movement dialog, with the tree.
void LancarUltimaMovimentacao(TFormPrincipal& principal);
// "Protocolo de Carga em Vista": the carga receipt of the marked cases.
void LancarReciboProcesso(TFormPrincipal& principal);
// "Relatório de Processos Remetidos à Delegacia" / "... ao Tribunal de
// Justiça": the period dialog, shown again after each report.
void LancarRemessas(TFormPrincipal& principal, bool tribunal);
// "Relatório de Processos Ativos no Setor": the session sector's active
// cases, listed (analitico) or counted per court.
void LancarAtivosNoSetor(TFormPrincipal& principal, bool analitico);
// "Relatório de Processos Ativos da Vara": the sector dialog of that kind.
void LancarAtivosDaVara(TFormPrincipal& principal, bool analitico);
// "Relatório de Recebimento de Processos Conclusos ao Juiz" (and the
// magistrate's "... / Devolvidos para Secretaria"): a new court-and-judge
// dialog with the report's options for every report, until one is cancelled.
void LancarRecebimentoConclusos(TFormPrincipal& principal);
