#pragma once

#include "frame/Recusa.h"
#include "platform/Connection.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace tulva::platform {
class Dataset;
}

namespace tulva::payables::detail {

// The money side of the payable detail window, as functions over the title's row (the list's
// Q_TituloPagar, the window's MainTable) and the settings, so each exit of the window is one call.
// Fields are read and written by the list's column names; a rule that only applies while the row
// is being edited (edit or insert state) changes nothing otherwise. A refusal comes back as a
// frame::Recusa naming the control to focus (the window's objectNames: DBDateEdit4, DBEdit16 ...);
// the window shows it with frame::MostraRecusa (the exit aborts) or frame::AvisaRecusa (it goes
// on), as each declaration says. Nothing here shows a message box.

// Whether the row is in edit or insert state.
bool EmEdicao(const platform::Dataset& titulo);

// The net amount of the title on a day (the workstation's date by default): 0 once settled
// (DATA_BAIXA filled); else VALOR, less ABATIMENTO when above 0, plus the fine (MULTA) and the
// daily interest (MORA_DIARIA a day late) once the day is past DATA_VENCIMENTO_ORIGINAL, plus
// VALOR_JUROS always, less the discount (DESCONTO, a percentage of VALOR when DESC_TIPO_DESCONTO is
// "%") while DATA_DESCONTO is the day or later, less DESCONTO_DIARIO for every day before
// DATA_VENCIMENTO_ORIGINAL, plus TAXA_BOLETO. A title without a due date is not late (no fine, no
// interest). Only on a Monday a due date on the Saturday or Sunday
// before counts from the Monday (the bank's next working day), for the fine and the interest; the
// daily discount counts from the date as written. With a rebate only one discount is taken: the
// fixed one when there is one, otherwise the daily one.
double Valor_Liquido_Hoje(const platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());

// Calcula_Valor_Liquido: while the row is being edited, VALOR_ATUALIZADO := the stored title's
// TULVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO on the server's date (0 for a title not stored yet)
// and VALOR_LIQUIDO := Valor_Liquido_Hoje(titulo, hoje). Every charge exit ends with it.
void Calcula_Valor_Liquido(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());

// TULVA_FIN.VALOR_INDICE of the index on the server's date; 1 when it has none.
double Valor_Indice_Hoje(platform::Connection& banco, const QVariant& indice);
// CIFRA of the index (TULVA_FIN.INDICE); empty when the index is not registered.
QString Cifra_Moeda(platform::Connection& banco, const QVariant& indice);

// Exits of the charge fields, in the window's order; each ends with Calcula_Valor_Liquido.
// "%" of the fine (dbMultaPerc): MULTA := JUROS_MULTA × VALOR / 100 when JUROS_MULTA > 0.
void SaidaJurosMulta(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());
// The fine (DBEdit8) and the discount date (DBDateEdit4): a discount date after the due date
// (DATA_VENCIMENTO) is cleared, refused with "ATENÇÃO: A Data Limite para o Desconto não pode ser
// maior que a Data de Vencimento do Título!" (information) focusing DBDateEdit4; AvisaRecusa.
std::optional<frame::Recusa> SaidaDataDesconto(platform::Connection& banco, platform::Dataset& titulo,
                                               const QDate& hoje = QDate::currentDate());
// "%" of the daily interest (dbMoraPerc): MORA_DIARIA := JUROS_MORA × VALOR / 100 when JUROS_MORA
// > 0; then a daily interest clears the interest value (VALOR_JUROS), which excludes it.
void SaidaJurosMora(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());
// The daily interest (DBEdit9): the net amount only.
void SaidaMoraDiaria(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());
// The interest value (DBEdit12): an interest value clears the daily interest and its percentage.
void SaidaValorJuros(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());
// The daily discount (DBEdit16): a daily discount clears the fixed discount and its date.
void SaidaDescontoDiario(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());

// What the discount exits do to the discount's controls: the date (DBDateEdit4) and the type
// (DBComboBox1) enabled or not, and the control to focus.
struct ControlesDesconto {
    bool dataHabilitada = false;
    bool tipoHabilitado = false; // white when enabled, the menu colour when not
    QString foco;                // DBComboBox1, DBDateEdit4 or DBEdit16
};
// The discount (AdrockDBCalcEdit4): a discount enables its date and type, focuses the type and
// clears the daily discount; no discount clears and disables the date, disables the type and
// focuses the daily discount. Nothing outside edit or insert (no value).
std::optional<ControlesDesconto> SaidaDesconto(platform::Connection& banco, platform::Dataset& titulo,
                                               const QDate& hoje = QDate::currentDate());
// The discount type (DBComboBox1): as the discount, the date focused in place of the type (the
// type's own state is left as it is).
std::optional<ControlesDesconto> SaidaTipoDesconto(platform::Connection& banco, platform::Dataset& titulo,
                                                   const QDate& hoje = QDate::currentDate());
// The boleto fee (dbEdtTaxaBoleto): the net amount, only when a fee is typed.
void SaidaTaxaBoleto(platform::Connection& banco, platform::Dataset& titulo, const QDate& hoje = QDate::currentDate());

// The quotation of the title (the quotation query): VALOR_CAMBIO is, for a title of origin "T",
// the rate of its exchange contract (CONTRATO_CAMBIO.VALOR_CAMBIO of ID_CONTRATO_CAMBIO, else the
// row's own VALOR_CAMBIO), otherwise TULVA_FIN.VALOR_INDICE(CODIGO_INDICE, DATA_EMISSAO);
// COTACAO_HOJE is TULVA_FIN.VALOR_INDICE(CODIGO_INDICE, DATA_EMISSAO). origem is the origin
// group's value.
struct Cotacao {
    double valorCambio = 0;
    double cotacaoHoje = 0;
};
Cotacao CotacaoTitulo(platform::Connection& banco, const platform::Dataset& titulo, const QString& origem);

// Leaving the value (DBEdit7) or the exchange-closing value: the fine and daily-interest
// percentage rules run again; then, for a new title only, the value is converted: index 1 (a
// fixed code, as the registers have it) keeps VALOR as VALOR_TITULO and VALOR_TOTAL := VALOR × the
// index's value today; any other index keeps VALOR as VALOR_TOTAL and VALOR_TITULO := VALOR × the
// index's value today; VALOR_ATUALIZADO := VALOR × the index's value, VALOR_ABERTO := VALOR, and
// VALOR_CAMBIO and COTACAO_HOJE from CotacaoTitulo. The cost split's regeneration from the entry
// note is the cost-split window's and runs before this.
void SaidaValor(platform::Connection& banco, platform::Dataset& titulo, const QString& origem,
                const QDate& hoje = QDate::currentDate());

// What the window shows of the title's currency.
struct PaineisMoeda {
    bool fechamentoCambio = false;     // the "Fechamento Câmbio" panel
    bool cotacaoDia = false;           // the header's "Cotação Dia" label and value
    bool paineisEstrangeiros = false;  // the payment history's quotation and foreign-currency panels
    QString cifra;                     // the foreign column's title (Cifra_Moeda), when shown
    QString textoCotacaoDia;           // the "Cotação Dia" text, when shown
};

// Verifica_Fechamento_Cambio: the "Fechamento Câmbio" panel is shown exactly when the title's
// CODIGO_INDICE differs from CONFIG_TULVA.MOEDA_NACIONAL (hidden when that cannot be read). When it
// is hidden, DATA_FECHAMENTO_CAMBIO is emptied and VALOR_FECHAMENTO_CAMBIO set to 0, the row put
// into edit for it when needed, except when the window only shows the title (somenteLeitura):
// a title viewed is never put into edit, so closing it writes nothing. Columns already empty and
// 0 (or null, which the update stores as 0) are not touched, so an unchanged title asks nothing.
bool Verifica_Fechamento_Cambio(platform::Connection& banco, platform::Dataset& titulo, bool somenteLeitura);

// The header's and the history's panels by the currency (at every showing and after the currency
// exit): the "Cotação Dia" shown for an index set that is neither MOEDA_NACIONAL nor
// MOEDA_ESTRANGEIRA1, COTACAO_DIA then := the server's date, " - " and the index's value today as
// the mask 'FM9990D000' writes it (the field written while the row is being edited); the history's foreign panels
// for an index other than MOEDA_NACIONAL, titled with its sign; and Verifica_Fechamento_Cambio.
PaineisMoeda MostraPaineisMoeda(platform::Connection& banco, platform::Dataset& titulo, bool somenteLeitura);

// Leaving the currency (DBEdit4): while the row is being edited, DESCRICAO_INDICE := the index's
// DESCRICAO (empty for a code not registered, with no message); without a code the warning "Moeda
// Inválida" focusing DBEdit4, which the window shows without aborting (frame::AvisaRecusa). MULTA,
// MORA_DIARIA, DESPESAS and ABATIMENTO take VALOR's display format. Then MostraPaineisMoeda.
struct SaidaMoedaResultado {
    std::optional<frame::Recusa> aviso;
    PaineisMoeda paineis;
};
SaidaMoedaResultado SaidaMoeda(platform::Connection& banco, platform::Dataset& titulo, bool somenteLeitura);

// A lookup of the header: the list's SQL with its bound values, and how TF_PesquisaGlobal5 opens
// it (result column, default search column and operator, counted from 1).
struct PesquisaCabecalho {
    QString sql;
    platform::Params parametros;
    int colunaResultado = 1;
    int colunaPadrao = 1;
    int operadorPadrao = 1;
    QString ordem; // the list's column it is ordered by; empty when the SQL orders it
};

// The favoured party: the supplier's payees (the suppliers whose entity is the payee of one of the
// title supplier's bank accounts), the title's supplier bound. Without a supplier "Informe o
// Fornecedor!" (error, focusing DBEdit2); MostraRecusa.
std::optional<frame::Recusa> PesquisaFavorecido(const platform::Dataset& titulo, PesquisaCabecalho& pesquisa);
// The favoured party's controls (edtFavorecido, btnFavorecido) are enabled only while the title
// has no payment modality row.
bool FavorecidoEditavel(platform::Connection& banco, const platform::Dataset& titulo);

// What the "Favorecido" tab shows of the payee's document.
struct DocumentoFavorecido {
    QString rotulo;  // "CNPJ" for "J", "CPF" otherwise
    QString mascara; // CONFIG_TULVA.MASCARA_CNPJ for "J", MASCARA_CPF for "F", empty otherwise
};
DocumentoFavorecido DocumentoDoFavorecido(platform::Connection& banco, const QVariant& tipoPessoa);

// Leaving the favoured party (edtFavorecido), when CODIGO_FAVORECIDO is not 0: its payee row
// (frame::BuscaRegistro) fills RAZAO_FAVORECIDO, CGC_FAVORECIDO, BANCO_FAV ("bank-name"),
// CODIGO_AGENCIA_FAV, CONTA_CORRENTE_FAV and the *_CCE columns; a code that is no payee of the
// supplier's accounts clears the shown columns and is refused with "Favorecido inválido, ou não
// ativo no Sistema!" (warning, focusing edtFavorecido; MostraRecusa). documento gets the label and
// mask of the payee's TIPO_PESSOA_FAVORECIDO; entering the "Favorecido" tab takes them from
// DocumentoDoFavorecido(banco, TIPO_PESSOA_FAVORECIDO_CCE).
std::optional<frame::Recusa> SaidaFavorecido(platform::Connection& banco, platform::Dataset& titulo,
                                             DocumentoFavorecido& documento);

// The contracts of the title's supplier (kinds FO, DP, CG; a contract without supplier serves any),
// the supplier bound.
PesquisaCabecalho PesquisaContrato(const platform::Dataset& titulo);
// Leaving the contract (DBEdit18), only for origin "T" with a contract typed: a contract of those
// kinds that is not the supplier's is refused with "Este contrato não pertence a este fornecedor !"
// (warning, focusing DBEdit18); MostraRecusa.
std::optional<frame::Recusa> SaidaContrato(platform::Connection& banco, const platform::Dataset& titulo,
                                           const QString& origem);

// The enrolments of courses of the title's company (TULVA_ACAD), the company bound; the chosen
// enrolment number goes to DOCUMENTO as text.
PesquisaCabecalho PesquisaMatricula(const platform::Dataset& titulo);

// Opens a header lookup on TF_PesquisaGlobal5 and writes the chosen value to the field (as text
// when the field is a text); false when nothing was chosen.
bool AbrePesquisa(QWidget* janela, const PesquisaCabecalho& pesquisa, platform::Dataset& titulo, const QString& campo);

} // namespace tulva::payables::detail
