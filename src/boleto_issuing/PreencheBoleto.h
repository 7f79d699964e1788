#pragma once

#include "boleto/Titulo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace tulva::platform {
class Dataset;
}

namespace tulva::boleto_issuing {

// The filling of one boleto: a row of the boleto title query and what the boleto form reads
// around it become a filled boleto::TgbTitulo, its eight instruction lines, its typeable line and
// the account data the homologation key compares. No window, no database: the caller reads the
// queries and the replacement routines, and hands their values in.
//
// Every title starts from a fresh TgbTitulo (the component's design values): a property that a
// title's rules leave unset keeps its design value, never a value of an earlier title of the run.

// One row of a query as the filling reads it: the value of a column by its name, asked in upper
// case (a dataset finds its fields in any case); a null QVariant for Null. A column that the row
// does not have is the row's error to raise. An empty function is a query without a row: every
// column reads Null.
using LinhaConsulta = std::function<QVariant(const QString& coluna)>;

// The current row of a dataset (the title query, Q_AgenciaBoleto, Q_DadosCedente), read where
// the dataset stands when the filling asks. A missing column raises the dataset's error.
LinhaConsulta LinhaAtual(const platform::Dataset& dataset);

// The title's instruction text: Q_Observacao_Banco and the result of the replacement routines.
struct ObservacaoBoleto {
    // OBSERVACAO_BOLETO as read (of the account when it opts in, else of the bank); Null when none.
    QVariant OBSERVACAO_BOLETO;
    int GERAR_OBS_PADRAO_VARIAVEIS = 0;
    // OBSERVACAO_BOLETO with its tags replaced, in the run's order (SubstituiNumeroNota ...
    // SubstituiDataProtesto); read only when OBSERVACAO_BOLETO is not Null.
    QString textoSubstituido;
    // 1 when the replacements found the abatement / the protest-days tag.
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
};

// Where the laser print fills a boleto otherwise than the generation does (the generation's
// values are the defaults).
struct DiferencasPreenchimento {
    bool nomeBeneficiario604 = true;   // bank 604: the assignor's name is NOME_BENEFICIARIO
    bool protestoMetodoB = true;       // METODO_B (EMPRESA_LOCAL 1): the protest line by value
    // METODO_E without instruction text, bank other than 453 and correspondent other than 320:
    // for every such bank, bank 1 included, the fine, the protest (always) and the payment-order
    // lines, in that order; the generation leaves bank 1 without lines and puts the
    // payment-order line before the protest line, which it leaves out when the text had one.
    bool linhasMetodoELaser = false;
    // The abatement of the title's instructions goes into the boleto's amount even when the
    // instruction text states it (the generation leaves it to the text then).
    bool abatimentoComTexto = false;
};
// The laser print's filling.
inline constexpr DiferencasPreenchimento kPreenchimentoLaser{false, false, true, false};
// The laser print of notes' boletos (the invoiced and manual notes' print window): the laser's,
// with METODO_B's protest line by value and the abatement of the instructions always in the amount.
inline constexpr DiferencasPreenchimento kPreenchimentoNotas{false, true, true, true};

// What the boleto form holds around the current row of the title query.
struct DadosPreenchimento {
    LinhaConsulta titulo;          // the current row of the title query
    LinhaConsulta agenciaBoleto;   // Q_AgenciaBoleto of the title's default and correspondent accounts
    LinhaConsulta dadosCedente;    // Q_DadosCedente of the run's company (CEDENTE, CGC, ENDERECO ...)
    // DESCONTO_ABATIMENTO_BOLETO of Q_Parametros and IMPRIME_COMPROVANTE_ENTREGA of
    // Q_ParametrosFinanceiro; Null when the query has no row (which fills as a value other than 1).
    QVariant DESCONTO_ABATIMENTO_BOLETO;
    QVariant IMPRIME_COMPROVANTE_ENTREGA;
    ObservacaoBoleto observacao;
    QString Metodo_Faturamento;    // configuration calculo_faturamento ("METODO_B" ...)
    QString Calculo_Mora;          // configuration calculo_mora
    int OpcaoValor = 0;            // 0 the title's value, 1 the open value, 2 the updated value
    QString NumeroBoletoTitulo;    // the nosso número just given to the title
    QDateTime agora;               // the workstation's date and time: DataProcessamento
    // The guarantor's CPF or CNPJ (SACADOR_AVALISTA_CNPJ) as FormataInscricao14 writes it.
    QString inscricaoSacadorAvalista;
    DiferencasPreenchimento diferencas;
};

// The filled boleto and what the run records with it.
struct BoletoPreenchido {
    boleto::TgbTitulo titulo;
    std::array<QString, 8> LinhasInstrucao;   // at most 70 characters each
    QString CodigoBarras;                     // the 44 digits
    QString LinhaDigitavel;
    QString LocalPagamento;                   // the boleto's, cut to 70 characters
    // Kept for the homologation key: the agency's post, the six agency and account values joined
    // by "|", and the instruction text as read (empty when Null).
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
};

// Fills the title's boleto. The barcode is computed at the end, so a title the bank's rules
// refuse (no rules for the bank, no due date, a free field of the wrong size) raises their
// platform::Error; so does a beneficiary code that the bank's number mask cannot read.
BoletoPreenchido PreencheTituloBoleto(const DadosPreenchimento& dados);

// The wallet printed on the boleto, by the first rule that holds (CARTEIRA_IMPRESSAO, the bank,
// the collection's registration and kind, the species' CARTEIRA).
QString CarteiraBoleto(const LinhaConsulta& titulo, const QString& Metodo_Faturamento);

// The eight instruction lines recorded with the boleto. With an instruction text (trimmed, not
// empty): its sentences, each up to and including its ".", trimmed and cut to 70 characters, a
// longer sentence going on in the next line; a last piece without "." is not a line (the PDF
// prints the whole text). Without one: the first eight entries of Instrucoes, cut to 70.
std::array<QString, 8> LinhasInstrucao(const QString& textoInstrucao, const QStringList& Instrucoes);

// The bank whose instruction text the title uses (Q_Observacao_Banco's BANCO): the title's
// correspondent bank when it has one, else its own bank.
int BancoObservacaoBoleto(const LinhaConsulta& titulo);

} // namespace tulva::boleto_issuing
