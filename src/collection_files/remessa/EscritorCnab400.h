#pragma once

#include "bank_files/ArquivoBanco.h"
#include "bank_files/Colunas.h"
#include "bank_files/LayoutRegistro.h"
#include "boleto/MensagemBoleto.h"
#include "collection_files/remessa/ContratoRemessa.h"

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
// larguras refuses the file.
void GravaCnab400(const QString& caminho, platform::Dataset& dados, const LayoutRegistro& header,
                  const RegistrosDaLinha& registros, const LayoutRegistro& trailer,
                  std::initializer_list<int> larguras = {400}, const ValoresFixos& fixos = {});

// The payer at 219-351 as most CNAB 400 details write it: inscription kind and number, name
// (its first 30 characters then blanks, or its first 40), address (40), district (12), postal
// code, city (15) and state, names and addresses as kNome treats them. A detail holds the span as
// one field and takes these with `trocando(SacadoCnab400())`.
enum class NomeSacado { Trinta, Quarenta };
const std::vector<Campo>& SacadoCnab400(NomeSacado nome = NomeSacado::Trinta);

// The row with one more column, a value the writer computed (a title's boleto message): a layout
// reads it by name like the query's columns, and it hides a query column of that name.
LinhaRegistro ComColuna(const LinhaRegistro& linha, const QString& nome, const QString& valor);

// The start of most CNAB 400 headers, positions 1-26: "0", "1", "REMESSA", "01", "COBRANCA" and
// blanks. A header holds the span as one empty field and takes these with `trocando`.
const std::vector<Campo>& InicioHeaderCnab400();

// The plain trailer most banks take: "9", blanks, and at 395-400 the number of records in the
// file, as the query delivers it (TOTAL_LINHAS) or as the writer counts them.
enum class ContagemTrailer { TotalLinhas, Sequencia };
LayoutRegistro TrailerCnab400(ContagemTrailer contagem);

// "A" (accepted) when ACEITE_COBRANCA is "S", otherwise "N".
Valor Aceite();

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
