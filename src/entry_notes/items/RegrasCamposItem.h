#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::items {

// The field handlers that do more than the field table: each a decision from the item and what
// its queries read to the values to write, the controls' states and at most one refusal.

// ---- the CFOP (DBEdit18)

// The kind of CFOP the lookup lists for the note: empty for a freight note (every entry CFOP),
// "DE" with company and partner in one state, "EI" for a partner abroad ("EX"), else "FE".
QString TipoNaturezaDaNota(bool frete, const QString& ufEmpresa, const QString& ufParceiro);

// The smallest credit base and type the CFOP allows, with their descriptions.
struct CreditoCfopLido {
    QVariant base, descricaoBase, tipo, descricaoTipo;
};
// The CFOP's row: its kind and name.
struct NaturezaLida {
    QString tipoNatureza, nome;
};

struct EntradaCfop {
    QVariant cfop;                       // the item's CODIGO_NATUREZA_OPERACAO, Null for an empty edit
    double cfopOld = 0;                  // the CFOP when the edit was entered
    bool pais5860 = false;               // the company's country code is 5860
    bool frete = false;                  // the note's eh_frete
    QString ufEmpresa, ufParceiro;
    QString recusaEntrada;               // ValidaCFOPEntrada's message, empty when it passes
    std::optional<CreditoCfopLido> credito; // no row: nothing
    std::optional<NaturezaLida> natureza;   // no row: nothing
    QVariant baseAtual, tipoAtual;       // the item's CODIGO_BASE_CREDITO and CODIGO_TIPO_CREDITO
};

struct ResultadoCfop {
    bool limpaCfop = false;              // the empty edit: CODIGO_NATUREZA_OPERACAO cleared, nothing else
    QString recusa;                      // shown (error), the focus back in the edit, the exit aborted
    bool limpaCredito = false;           // base and type cleared with their descriptions
    std::optional<CreditoCfopLido> credito; // base and/or type written (a member left Null: not written)
    bool escreveBase = false, escreveTipo = false;
    std::optional<QString> nome;         // DESCRICAO_NATUREZA_OPERACAO
    bool valorUnitario = false;          // the unit cost again
};
// The CFOP's exit. A freight note skips the state checks only: its CFOP's name is copied too (it
// used to keep the previous CFOP's name).
ResultadoCfop SaiCfop(const EntradaCfop& e);
// The DIFAL tab: shown for a CFOP beginning with 2 (out of state) or 3 (import).
bool AbaDifalVisivel(const QVariant& cfop);

// ---- the ICMS situation (DBEdit20)

struct EntradaSituacaoIcms {
    bool mudou = false;                 // the code differs from the one on entering
    QString anterior;                   // the code on entering (empty: none)
    bool transferenciaOuRegime = false; // the category is an ICMS transfer or has a special regime
    bool situacao090 = false;           // the item's situation is "090"
    bool impostoAutomatico = false;
    bool recusada = false;              // the situation check refused (its own message)
    bool pais5860 = false;
    bool notaFechada = false;           // the note's situacao is "F"
    bool habilitaCheck = false;         // vHabilitaCheck as it was
    QString tipoAnterior, tipoNovo;     // the two situations' tax types as text, empty when missing
};

struct ResultadoSituacaoIcms {
    bool validar = true;                // the situation check is run ("090" of a transfer or regime: not)
    bool abreAliquotaBase = false;      // the rate and base edits enabled
    bool para = false;                  // refused: the ICMS tab, the focus on the code, nothing more
    bool habilitaCheck = false;         // vHabilitaCheck after the exit
    std::optional<bool> caixaObsHabilitada; // "Imprime na OBS. dos Livros"
    enum class Obs { Nada, Clica, Marca } obs = Obs::Nada; // the box's click run, or the box checked (its click follows)
    bool zeraDestacado = false;         // the NF-e's highlighted ICMS cleared
};
// The ICMS situation's exit after its check: the "090" case of a transfer or special regime, the
// refusal (a 5860 company goes on), the book-observation box, the highlighted ICMS.
ResultadoSituacaoIcms SaiSituacaoIcms(const EntradaSituacaoIcms& e);

// The exempted ICMS's edits (HabilitaDesoneracao).
struct EstadoDesoneracao {
    bool aliquotaHabilitada = false, valorHabilitado = false, caixaHabilitada = false;
    bool zera = false; // the rate, the value and the release flag set to 0
};
EstadoDesoneracao HabilitaDesoneracao(bool solicitaBoletim, bool temMotivo, bool exigeBeneficio, bool regimeEspecial,
                                      bool caixaMarcada);

// The highlighted ICMS's edit (VALOR_ICMS_DESTACADO_NFE) by the ICMS situation's tax type (-1:
// the item has none): closed on a note whose situation begins with C, F, O or R and without a
// situation; otherwise open exactly when the situation is not taxed (1), read-only when closed.
struct EstadoIcmsDestacado {
    bool habilitado = false;
};
EstadoIcmsDestacado HabilitaIcmsDestacado(const QString& situacaoNota, int tipoTributacao);

// ---- PIS/COFINS

// The PIS/COFINS situation's row for the company.
struct PisCofinsLido {
    int tipoTributacao = 0, incideCustoMedio = 0;
    QVariant aliqPisNaoCumulativo, aliqPisCumulativo, aliqCofinsNaoCumulativo, aliqCofinsCumulativo;
    int possuiExcecao = 0, deduzIcmsPis = 0, deduzIcmsCofins = 0, deduzFecpPis = 0, deduzFecpCofins = 0;
};
// The situation's default rates for the company's regime: the non-cumulative ones when its
// INCIDENCIA_TRIB_PIS_COFINS is 1 or empty, else the cumulative ones. A Null rate is 0.
std::pair<double, double> AliquotasPadraoPisCofins(const PisCofinsLido& s, const QVariant& incidencia);
// The stock-credit boxes of PIS and COFINS: checked exactly for tax type 1 bearing on the average cost.
bool CreditaPisCofins(const PisCofinsLido& s);
// The credit rate (a fraction) from the observation's rate (percent) and the presumed credit
// (percent, 0 without one): rate / 100, times presumed / 100 when there is a presumed credit.
double AliquotaCreditoPisCofins(double aliquotaObservacao, double creditoPresumido);

// ---- quantities

// The stock quantity of a purchase quantity: times the unit's factor, 0 without a factor.
double QuantidadeEstoque(const QVariant& fator, double quantidadeCompra);
// "Agregado": only for a purchase quantity of 1 on a category whose assets add to another ("A").
bool AbaAgregadoVisivel(double quantidadeCompra, QChar operacaoControlePatrimonial);

} // namespace tulva::entry_notes::items
