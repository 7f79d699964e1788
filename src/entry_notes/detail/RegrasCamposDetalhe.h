#pragma once

#include <QVariant>

#include <QString>

#include <vector>

namespace tulva::entry_notes::detail {

// The note's identity fields (number, document, complement number, participant code and CNPJ,
// currency index, species, series, entry and issue dates) once the note has items or payables:
// locked, the two dates read-only. Without them they open again, the number only while the
// category field is enabled.
struct CamposIdentidade {
    bool campos = true; // every identity field but the number
    bool numero = true; // DBEdit4
    bool datasSomenteLeitura = false;
};
CamposIdentidade HabilitaDesabilitaCampos(bool possuiItensOuTitulos, bool categoriaHabilitada);

// The lower page control's panel shows exactly while one of its three tabs (transport,
// accounting, energy) shows.
bool ExibePageControlInferior(bool transporte, bool contabil, bool energia);

// Whether a tab sheet follows the note's editing switch (`HabilitaEdicaoNota`): all but the
// conference, purchase-divergence and items tabs, which stay open on a note awaiting analysis.
bool AbaSegueEdicaoNota(const QString& nomeAba);
// The editing switch is on for every note but one awaiting analysis (SITUACAO_NOTA "O").
bool EdicaoNotaLigada(const QString& situacaoNota);

// The related-documents tab at opening: a note that already holds related documents keeps its
// document kind and manual split as they are; otherwise the manual split is offered only for the
// kind "NE". The split-value column shows only with the note's manual split on, and the tab's
// controls are open unless the note is closed ("F") or cancelled ("C").
struct DocumentosRelacionados {
    bool tipoHabilitado = true;  // dbcomboTipo
    bool rateioVisivel = true;   // checkRateioManual
    bool rateioHabilitado = true;
    bool colunaRateio = true;    // view_DocRelacionadosRateio
    bool aba = true;             // the tab's controls
};
DocumentosRelacionados RegraDocumentosRelacionados(bool possuiDocumentos, const QString& tipo, int rateioManual,
                                                   const QString& situacao);

// The SEFAZ consultation of a typed access key, panel and timer, only for a note the user is
// typing: the consultation on for the company's NF-e (model "55"), the key field open, the note
// being inserted and not imported.
bool ExibeConsultaChaveAcesso(bool consultaAtiva, bool chaveHabilitada, bool inserindo, bool importada);

// The header fields whose F3 key clicks their lookup button: the field, its column, the button.
struct TeclaPesquisa {
    const char* campo;
    const char* coluna;
    const char* botao;
};
const std::vector<TeclaPesquisa>& TeclasPesquisa();

// The button a key pressed in a field clicks: that field's lookup for F3 while the button is
// enabled, else none (empty). The commission-closing field is no exception: a disabled button
// there means the note's closing link may not change.
QString BotaoDaTecla(const QString& campo, int teclaQt, bool botaoHabilitado);

// The note's total (Valor_Total): TOTAL_PRODUTOS - DESCONTOS + FRETE + DESPESAS_ACESSORIAS +
// VALOR_IPI + SUBSTITUICAO_ICMS + VALOR_SERVICO, Null as 0. The values carry two decimals, so the
// sum is made in cents, exactly, with no adjustment after it. A value that is no number, or a sum
// beyond the largest amount, raises platform::Error naming it.
struct ValoresNota {
    QVariant produtos, descontos, frete, despesas, ipi, substituicao, servico;
};
double ValorTotalNota(const ValoresNota& v);

} // namespace tulva::entry_notes::detail
