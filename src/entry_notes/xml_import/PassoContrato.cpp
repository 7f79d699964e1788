// The newest form's expense-contract box: the contract and the instalment (an open payable of the
// contract, tulva_mat.v_parcela_contrato_aberta) the note settles, and its due date.
#include "entry_notes/xml_import/MotorImportacao.h"
#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Messages.h"

#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// The supplier's contracts with a pending value, for the contract lookup.
const char* const kPesquisaContrato = R"(
SELECT c.id_contrato AS "Contrato", c.descricao AS "Descrição", c.id_tipo_contrato AS "Tipo", tc.descricao AS "Descrição Tipo",
       to_char(p.pendente, 'FM999G999G990D90') AS "Valor Pendente"
  FROM tulva_fin.contrato c
  LEFT JOIN tulva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
  JOIN (SELECT a.id_contrato, sum(a.valor) AS pendente FROM tulva_mat.v_parcela_contrato_aberta a GROUP BY a.id_contrato) p
    ON p.id_contrato = c.id_contrato
 WHERE c.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric) AND p.pendente > 0
 ORDER BY c.id_contrato)";

// The description of a contract with a pending value, of any supplier.
const char* const kDescricaoContrato = R"(
SELECT c.descricao
  FROM tulva_fin.contrato c
 WHERE c.id_contrato = CAST(:id_contrato AS numeric)
   AND (SELECT sum(a.valor) FROM tulva_mat.v_parcela_contrato_aberta a WHERE a.id_contrato = c.id_contrato) > 0)";

// The contract's open instalments, for the instalment lookup: latest due date first.
const char* const kPesquisaParcela = R"(
SELECT a.sequencial_titulo_pagar AS "Sequencial", a.numero_titulo AS "Número Título", a.data_vencimento AS "Data Vencimento",
       to_char(a.valor, 'FM999G999G990D90') AS "Valor"
  FROM tulva_mat.v_parcela_contrato_aberta a
  JOIN tulva_fin.contrato c ON c.id_contrato = a.id_contrato
 WHERE a.id_contrato = CAST(:id_contrato AS numeric)
 ORDER BY a.data_vencimento DESC, a.numero_titulo DESC)";

// An open instalment of the contract by its title number; the first by due date, then title number
// descending.
const char* const kParcela = R"(
SELECT a.sequencial_titulo_pagar, a.numero_titulo, a.data_vencimento, a.valor
  FROM tulva_mat.v_parcela_contrato_aberta a
 WHERE a.id_contrato = CAST(:id_contrato AS numeric) AND a.numero_titulo = CAST(:numero_titulo AS varchar)
 ORDER BY a.data_vencimento, a.numero_titulo DESC
 LIMIT 1)";

} // namespace

QString MotorImportacao::sqlPesquisaContrato() { return QString::fromUtf8(kPesquisaContrato); }
QString MotorImportacao::sqlPesquisaParcela() { return QString::fromUtf8(kPesquisaParcela); }

// The lookup's statement has no condition but the supplier and a positive pending value, so
// codFornec alone decides which contracts are listed. contratoComFornecedor is the check that a
// supplier is known.
platform::Params MotorImportacao::parametrosPesquisaContrato() const { return {{u"codigo_fornecedor"_s, codFornec}}; }

// Binds the contract as it stands on the screen at the moment of the call, not a stored copy, so
// the lookup follows what was last typed or chosen in edtContrato.
platform::Params MotorImportacao::parametrosPesquisaParcela() const
{
    return {{u"id_contrato"_s, frame::TextoParaValor(tela.edtContrato, 0)}};
}

// Empties the contract and everything derived from it: an instalment, its value and its due date
// mean nothing without their contract.
void MotorImportacao::limpaContrato()
{
    tela.edtContrato.clear();
    tela.txtContrato.clear();
    tela.edtParcela.clear();
    tela.txtValor.clear();
    tela.edtDataVencimento.clear();
}

// Guards the contract step: without a supplier code above zero it empties the box before warning,
// so no contract stays on the screen with the note's supplier unknown. Returns true when the
// caller may go on.
bool MotorImportacao::contratoComFornecedor()
{
    if (codFornec > 0) return true;
    limpaContrato();
    platform::Messages::atencao(u"É necessário informar o fornecedor!"_s);
    return false;
}

// Returns true when a positive contract number was typed and the supplier is known. True does not
// mean that the contract was found: that shows in txtContrato, which is left empty when the query
// gives no row.
bool MotorImportacao::edtContratoExit()
{
    const double contrato = frame::TextoParaValor(tela.edtContrato, 0);
    // Zero or a negative number counts as no contract and clears the box without a message. This
    // test comes before the supplier check, so leaving an empty field raises no warning.
    if (!(contrato > 0)) {
        limpaContrato();
        return false;
    }
    if (!contratoComFornecedor()) return false;
    const platform::Result r = banco_.exec(QString::fromUtf8(kDescricaoContrato), {{u"id_contrato"_s, contrato}});
    tela.txtContrato = r.rowCount() ? r.value(0, 0).toString() : QString();
    return true;
}

// The same test as edtContratoExit's, for actions on the instalment that need a contract first.
// The caller supplies the warning, and nothing on the screen is cleared.
bool MotorImportacao::contratoParaParcela(const QString& mensagem)
{
    if (frame::TextoParaValor(tela.edtContrato, 0) > 0) return true;
    platform::Messages::atencao(mensagem);
    return false;
}

// Turns the title chosen in the lookup into its number and hands it to edtParcelaExit, so a chosen
// instalment fills the due date, the value and SeqTituloPagar by the same path as a typed one.
void MotorImportacao::escolheParcela(const QVariant& sequencial)
{
    const platform::Result r = banco_.exec(
        u"SELECT numero_titulo FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = CAST(:sequencial AS numeric)"_s,
        {{u"sequencial"_s, sequencial.toDouble()}});
    NumeroTitulo = r.rowCount() ? r.value(0, 0).toString() : QString();
    tela.edtParcela = NumeroTitulo;
    edtParcelaExit();
}

void MotorImportacao::edtParcelaExit()
{
    const QString parcela = tela.edtParcela.trimmed();
    // A blank instalment is a valid way to leave the field: it drops the title number and the
    // value in silence. It must be tested before the contract, or leaving the field empty would
    // warn about a missing contract.
    if (parcela.isEmpty()) {
        NumeroTitulo.clear();
        tela.txtValor.clear();
        return;
    }
    if (!(frame::TextoParaValor(tela.edtContrato, 0) > 0)) {
        NumeroTitulo.clear();
        tela.txtValor.clear();
        platform::Messages::atencao(u"É necessário informar o contrato!"_s);
        return;
    }
    const platform::Result r = banco_.exec(QString::fromUtf8(kParcela), {{u"id_contrato"_s, frame::TextoParaValor(tela.edtContrato, 0)},
                                                                        {u"numero_titulo"_s, parcela}});
    if (r.rowCount() == 0) return;
    // Written in the same dd/MM/yyyy pattern that edtDataVencimentoExit parses; with another
    // pattern here the date would not be read back and the check there would pass it.
    tela.edtDataVencimento = r.value(0, u"data_vencimento"_s).toDate().toString(u"dd/MM/yyyy"_s);
    NumeroTitulo = r.value(0, u"numero_titulo"_s).toString();
    SeqTituloPagar = r.value(0, u"sequencial_titulo_pagar"_s).toDouble();
    // The locale is fixed to Brazil, so the text does not depend on the machine's settings: 1234.5
    // is shown as 1.234,50.
    tela.txtValor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(r.value(0, u"valor"_s).toDouble(), 'f', 2);
    // The listener is optional and is called last, when the screen fields, NumeroTitulo and
    // SeqTituloPagar already hold the new instalment.
    if (entregaNumeroTitulo) entregaNumeroTitulo(NumeroTitulo);
}

// Returns false when the instalment falls due before the note's entry date; the check concerns
// notes with contrato_despesa 1 and lets the others through.
bool MotorImportacao::edtDataVencimentoExit()
{
    if (contrato_despesa != 1) return true;
    const QDate vencimento = QDate::fromString(tela.edtDataVencimento, u"dd/MM/yyyy"_s);
    const QDate entrada = QDate::fromString(tela.edt_Data, u"dd/MM/yyyy"_s);
    // A date that is empty or cannot be read passes, as there is nothing to compare. Equal dates
    // pass too: with entry on 10/05/2024, a due date of 10/05/2024 is accepted and 09/05/2024 is
    // refused.
    if (!vencimento.isValid() || !entrada.isValid() || vencimento >= entrada) return true;
    platform::Messages::atencao(
        u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"_s);
    return false;
}

} // namespace tulva::entry_notes::xml_import
