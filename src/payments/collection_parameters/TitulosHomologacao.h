#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::payments {

// The test titles of a collection account's boleto homologation: receivable titles with
// HOMOLOGACAO 1, made for the account and its charge species from the company's general
// parameters, their boletos written into a folder, and their removal when the homologation is
// finalised. A test title belongs to the account when its correspondent account, else its own
// account, is the account (so a title issued on the correspondent is still the account's).

// The statement of the account's test titles, the list of "Boletos Gerados": parameters
// EMPRESA, ID_ESPECIE_COBRANCA and CONTA.
QString SqlTitulosHomologacao();

// Q_PlugBoleto, the boleto data of the test titles under key 66 for the boleto web service, one
// row a title in key order: the boleto title query's columns (parameters OPCAO_VALOR and
// DATA_BASE), EMAIL_FINANCEIRO the company's or, when it has none, a placeholder address
// ("financeiro@example.com"), the members no title holds ("SacadoEnderecoPais" "Brasil",
// ENDERECO_NUMERO_PLUGBOLETO, "SacadoCelular" and "SacadoTelefone" placeholders,
// "TituloCodigoMulta" "0", "TituloCodProtesto" and "TituloDocEspecie" "01") and, between the
// fine's code and the protest's, an unnamed column: the title's due date plus 5 days.
QString SqlPlugBoletoHomologacao();

// The message of the first general parameter a generation needs that is empty, in the order
// they are looked at (prefix, customer, agent, currency, accounting account, quantity); empty
// when none is missing.
QString ParametroHomologacaoAusente(const platform::Dataset& gerais);

// The instalment after that of the newest test title: its number's suffix from the first "-"
// (or, when there is none, from the company's separator, "-" when empty; the whole number when
// neither occurs), every "-" and separator removed ("A-1-2" gives 12, so 13 follows), an empty
// suffix read as 0, plus 1. A suffix that is not a whole number is refused with platform::Error.
int ParcelaSeguinteHomologacao(const QString& numero, const QString& separador);

// A pseudo-random whole number from the first bound included to the second excluded.
using Sorteio = std::function<int(int menor, int maior)>;
int SorteioPadrao(int menor, int maior);
// A test title's value: a whole number between the account's fine rounded (MULTA) and 50, the
// lower bound included and the higher excluded; 50 when the rounded fine is 50.
double ValorTituloHomologacao(double multaConta, const Sorteio& sorteio);
// The title's fine and daily interest from the account's percentages (negatives count as 0):
// the fine becomes an amount under the configured method "METODO_C", the interest under any
// other method.
double MultaTituloHomologacao(double valor, double multaConta, bool metodoC);
double MoraTituloHomologacao(double valor, double moraConta, bool metodoC);
// The due date of the i-th title (from 1): 31 days after today, then ten days apart.
QDate VencimentoTituloHomologacao(const QDate& hoje, int i);

// Where the test titles of an account are issued: on the account, or, when the account has a
// correspondent account whose agency has a bank, on the correspondent (the account and its bank
// then go in the correspondent columns). Null values stand for none.
struct ContaEmissaoHomologacao {
    QVariant codigoBanco;
    QVariant sequencialContaCorrente;
    QVariant bancoCorrespondente;
    QVariant seqContaCorrespondente;
};
ContaEmissaoHomologacao ContaEmissao(platform::Connection& banco, const QVariant& conta, const QVariant& codigoBanco);

// One generation of test titles.
struct GeracaoTitulosHomologacao {
    QVariant empresa;                          // the list's company
    const platform::Dataset* conta = nullptr;  // the account's row (PARAMETROS_COBRANCA)
    const platform::Dataset* gerais = nullptr; // the company's general parameters
    int quantidade = 0;
    QDate hoje;
    Sorteio sorteio = SorteioPadrao;
};

// Makes the titles, each with its inclusion instruction and its nosso número, and leaves their
// keys under selection key 10 (keys 10 and 66 emptied first), all in one unit: a failure leaves
// none of them. The next instalment is read under a lock held until the unit ends, so two
// sessions generating at once never number their titles alike. Returns the keys in order.
QList<double> GeraTitulosHomologacao(platform::Connection& banco, const GeracaoTitulosHomologacao& geracao);

// Writes every stored boleto of the account's test titles into the folder (a separator is put
// between the folder and the name when the folder does not end with one), named
// "boletoHomolog_" + its number among the boletos + "-" + the number of titles + "_" + today as
// dd-mm-yyyy + ".pdf", each file written whole, an older one replaced. A file that cannot be
// written is refused with platform::Error naming it; the files before it stay. Returns the
// files written.
QStringList SalvaBoletosHomologacao(platform::Connection& banco, const QVariant& empresa, const QVariant& especie,
                                    const QVariant& conta, const QString& pasta, const QDate& hoje);

// Finalising: the instructions of the account's test titles leave the chosen remittance (the
// other titles' instructions in it stay where they are) and the test titles of the account and
// species go, with what was written for them (TULVA_FIN.PKG_PARAMETROS_COBRANCA.
// EXCLUITITULOSHOMOLOG). Neither commits: the caller's unit decides.
void DesvinculaInstrucoesHomologacao(platform::Connection& banco, const QVariant& remessa, const QVariant& especie,
                                     const QVariant& conta);
void ExcluiTitulosHomologacao(platform::Connection& banco, const QVariant& especie, const QVariant& conta);

// The account's remittances that may answer step 3: sent, with a file whose name holds digits,
// of the company and account, generated (an empty situation counts as generated), and carrying
// an instruction of one of the account's test titles of the species. Parameters EMPRESA, CONTA
// and ESPECIE; ordered by the day sent, newest first, then by number.
QString SqlRemessasHomologacao();
// One of them by its number (parameter NUMERO besides those above): SEQUENCIAL_REMESSA,
// NUMERO_REMESSA, DATA_ENVIO, USUARIO and NOME_ARQUIVO.
QString SqlRemessaHomologacao();

} // namespace tulva::payments
