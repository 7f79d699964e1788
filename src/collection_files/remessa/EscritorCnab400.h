#pragma once

#include "bank_files/ArquivoBanco.h"
#include "bank_files/Colunas.h"
#include "bank_files/LayoutRegistro.h"
#include "boleto/MensagemBoleto.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "platform/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tulva::platform {
class Dataset;
}

namespace tulva::cob::remessa {

// The frame every CNAB 400 writer follows. A writer is one unit bancos/Remessa<Bank>.cpp, with no
// header of its own: its tables and the body of the export ex_gera_remessa_cobranca_<name>,
// which hands it the detail form's generation. The body is declared from the library's list
// (libraries/tulvacob/Exports.inc, one line: TULVA_ROTINA(RemessaCobranca, gera_remessa_cobranca_x)):
//
//   void gera_remessa_cobranca_x(const GeracaoRemessa& g)
//   {
//       TestaLayout(g, QStringLiteral("o Banco X"));         // the bank's two refusals
//       GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
//                    [](ArquivoBanco& a, const LinhaRegistro& l) { a.grava(kDetalhe, l); },
//                    kTrailer);
//   }
//
// A refusal is a RemessaRecusada raised before anything is written (or, for a bank's own check
// of a row, in the middle): the call shows it, and no file is left at nome_arquivo. The old
// writers left an empty file and returned, and the empty file was then recorded as sent.

// The layout test: index 0 refused with "Layout "CNAB240" não disponível para <destino>.", any
// index not admitted (no item chosen included) with "Layout não disponível para <destino>.".
// destino is the writer's own words after "para ", as its bank or fund writes them ("o Banco
// Bradesco", "a Vale Cred Factoring"): the members do not all say "o Banco".
void TestaLayout(const GeracaoRemessa& geracao, const QString& destino, std::initializer_list<int> admitidos = {1});
// The same for a writer whose refusal of index 0 names its destination in other words
// (destinoCnab240) than its other refusals.
void TestaLayout(const GeracaoRemessa& geracao, const QString& destinoCnab240, const QString& destino,
                 std::initializer_list<int> admitidos = {1});

// What a writer writes for one row: its detail and the row's further records.
using RegistrosDaLinha = std::function<void(ArquivoBanco& arquivo, const LinhaRegistro& linha)>;

// Values read once before the header from other queries of the form, offered to the layouts as
// columns under the names given ("Q_Banco.CODIGO_BANCO"); they hide the query's own columns.
using ValoresFixos = QHash<QString, QString>;

// The run: the file (written under a temporary name, put in place when complete), the query on
// its first row, the header from that row (number 1), the records of every row in the query's
// order (numbered from 2 when a layout takes Sequencia()), the query back on its first row, the
// trailer from it (the next number), the file put in place. A record of a width not in
// larguras refuses the file. The rows are read with platform::firstRow and platform::nextRow, so
// a query read in windows (AbreConsultaRemessa) is never held whole; every record goes to the
// file as it is built.
void GravaCnab400(const QString& caminho, platform::Dataset& dados, const LayoutRegistro& header,
                  const RegistrosDaLinha& registros, const LayoutRegistro& trailer,
                  std::initializer_list<int> larguras = {400}, const ValoresFixos& fixos = {});

// The header of the layouts that name the company by its collection identification: "0",
// "1", "REMESSA", "01", "COBRANCA", IDENTIFICACAO_EMPRESA_COBRANCA (27-46), the company's name
// (its first 30 characters, kNome), the bank's text at 77-94 (banco: a literal or a value of
// the first row), the remittance's date, blanks and "000001". A bank whose header differs
// elsewhere takes it with `trocando`.
LayoutRegistro HeaderCnab400(const Valor& banco);

// The detail of an account whose layout is CNAB 444 (the row's LAYOUT_REMESSA is 2): the CNAB
// 400 detail followed by the NF-e access key at 401-444. The file then admits both widths
// (GravaCnab400's larguras {400, 444}); the other records stay 400 wide.
LayoutRegistro Detalhe444(const LayoutRegistro& detalhe);
bool ContaCnab444(const LinhaRegistro& linha);

// Every row of the query read once before the file is written, for a writer that completes its
// rows from the database with one lookup for the whole remittance rather than one per title (the
// boleto messages, a check digit). The rows are those the records are built from; the query is
// left on its first row.
void PercorreLinhas(platform::Dataset& dados, const std::function<void(const LinhaRegistro& linha)>& porLinha);

// A lookup of a writer's own, on the connection the remittance query reads on (the library's
// DBXConnection), so that it sees the same rows. It runs under a savepoint of its own (or a
// transaction, when none is open): a failing statement leaves the caller's transaction usable.
// The database's refusal of a title's number (SQLSTATE TVN01) refuses the file with its message;
// any other failure passes on.
platform::Result ConsultaDaRemessa(const GeracaoRemessa& geracao, const QString& sql, const platform::Params& params);

// The name in the header of the layouts that name either the company or the bank: NOME_EMPRESA
// when the account's TIPO_CNPJ_REMESSA is exactly "E", else NOME_BANCO (the title's
// correspondent bank); its first 30 characters, as kNome treats names.
Valor NomeEmpresaOuBanco();

// The payer at 219-351 as most CNAB 400 details write it: inscription kind and number, name
// (its first 30 characters then blanks, or its first 40), address (40), district (12), postal
// code, city (15) and state, names and addresses as kNome treats them. A detail holds the span as
// one field and takes these with `trocando(SacadoCnab400())`.
enum class NomeSacado { Trinta, Quarenta };
const std::vector<Campo>& SacadoCnab400(NomeSacado nome = NomeSacado::Trinta);

// The row with one more column, a value the writer computed (a title's boleto message): a layout
// reads it by name like the query's columns, and it hides a query column of that name.
LinhaRegistro ComColuna(const LinhaRegistro& linha, const QString& nome, const QString& valor);

// The plain trailer most banks take: "9", blanks, and at 395-400 the number of records in the
// file, as the query delivers it (TOTAL_LINHAS) or as the writer counts them.
enum class ContagemTrailer { TotalLinhas, Sequencia };
LayoutRegistro TrailerCnab400(ContagemTrailer contagem);

// Positions 001-026 of most CNAB 400 headers as one literal: "0", "1", "REMESSA", the service's
// code and its name blank-filled to 15 ("01REMESSA01COBRANCA       ").
Campo InicioHeaderCnab400(const char* servico = "COBRANCA", const char* codigoServico = "01");

// "A" (accepted) when ACEITE_COBRANCA is exactly "S", otherwise naoAceito ("N" in most layouts).
Valor Aceite(const QString& naoAceito = QStringLiteral("N"));
// "A" when the first character of ACEITE_COBRANCA, upper-cased, is "S" ("s" and "Sim" accept too),
// otherwise "N".
Valor AceitePelaInicial();

// A column read as a number and written as the whole number it rounds to (an amount in cents,
// whatever its text looks like); a text that is not a number refuses the file, naming the column.
// The field names the column itself: {161, 173, Forma::Zeros, ComoInteiro(c), c}.
Valor ComoInteiro(const QString& coluna);

// A column zero-filled to its field when the row passes the test, blanks in its place otherwise
// (a guarantor's numbers beside no guarantor); the field takes it under Forma::Igual. A value
// longer than the field is refused, naming the column, the row and its title.
Valor ZerosOuBrancos(std::function<bool(const LinhaRegistro&)> condicao, const QString& coluna, int largura,
                     Trato trato = {});

// A title of a discounted wallet (TIPO_COBRANCA 2) sends its rebate inside the discount, unless
// the rebate is all the title has in this remittance (POSSUE_APENAS_INST_ABATIMENTO not 0).
bool DescontoLevaAbatimento(const LinhaRegistro& linha);
// VALOR_DESCONTO plus VALOR_ABATIMENTO, each read as a whole number of cents.
long long DescontoMaisAbatimento(const LinhaRegistro& linha);
// The discount and the rebate read as numbers of cents, the rebate inside the discount (and its own
// field 0) where DescontoLevaAbatimento says so.
QString DescontoLido(const LinhaRegistro& linha);
QString AbatimentoLido(const LinhaRegistro& linha);

// Whether the account prints a guarantor on its boletos (IMPRIME_SACADOR_AVALISTA is 1).
bool ImprimeSacador(const LinhaRegistro& linha);

// A column the query zero-fills one position wider than the field (an amount, a record number
// "000002" where the bank takes five digits): written without its first character while that
// character is a zero. A larger value keeps it, and the builder refuses it as too long for the
// field rather than sending a smaller one.
Valor DoSegundoDigito(const char* coluna);

// The boleto's species as most layouts code it: ESPECIE_BOLETO "DM" is "01", "NP" "02", any
// other text (empty, "dm", "DMI" included) "99".
QString EspecieBoleto(const LinhaRegistro& linha);

// The invoice record "4" that follows a detail whose title has an outgoing invoice: room for
// three NF-e (number, total value, issue date, access key), the first filled from the row, and
// numbered by the writer's counter. The banks differ only in how the two empty slots are filled:
// all blanks, blanks with the value in zeros, or blank numbers with value, date and key in zeros.
enum class VagasNota { Brancas, ValorEmZeros, EmZeros };
const LayoutRegistro& RegistroNota(VagasNota vagas);

// The guarantor's record "5" that follows a detail when the account prints a guarantor: the
// company's inscription and the guarantor's address, numbered by the writer's counter.
extern const LayoutRegistro kRegistroAvalista;

// The boleto message of every title of the remittance that carries one, read before the file is
// written: the message of the bank row bancoMensagem (a code of the writer's own, not always the
// bank that receives the file) with each title's tags filled, looked up for all titles at once.
// comMensagem says which rows carry a message. A failing lookup refuses the file, naming the
// first title that carries a message: a message with its tags unfilled never goes to a bank.
class MensagensRemessa {
public:
    using Filtro = std::function<bool(const LinhaRegistro& linha)>;
    MensagensRemessa(const GeracaoRemessa& geracao, int bancoMensagem, const Filtro& comMensagem);

    // The row's message: its title (CHAVE) and its abatement (VALOR_ABATIMENTO, in cents).
    QString mensagem(const LinhaRegistro& linha) const;

private:
    std::optional<boleto::MensagensBoleto> mensagens_;
};

// Splits texto at every separador: each piece up to and including its separator trimmed, "*"
// removed and kept when not empty; what follows the last separator is kept as it is. A text
// without the separator is the one item. The list is cleared first.
void SeparaTexto(QChar separador, const QString& texto, QStringList& lista);

} // namespace tulva::cob::remessa
