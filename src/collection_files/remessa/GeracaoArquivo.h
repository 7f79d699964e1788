#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tulva::platform {
class Connection;
class Database;
} // namespace tulva::platform

namespace tulva::cob::remessa {

// The rules of "Gerar Arquivo" that take data and give data; the detail form wires them.

// "<DIA>", "<MES>" and "<NUMERADOR>" (any case) replaced by the remittance's day, month and
// count of the day, each as two digits; the rest of the pattern as written.
QString ExpandeMascaraArquivo(const QString& padrao, const QDate& data, int numerador);

// The remittances of the same company, bank, account and day as this one, itself included
// (1 for a key of 0 or less, when nothing is found, or when the count fails).
int QuantidadeRemessasDia(platform::Connection& banco, double sequencialRemessa);

// What the proposed file name is made from: the remittance row and the bank's settings.
struct NomeRemessa {
    QString nomeArquivo;            // NOME_ARQUIVO of the remittance (a file generated before)
    QString identificador;          // IDENTIFICADOR_REMESSA
    QString identificadorSemExt;    // IDENTIFICADOR_REMESSA_SEM_EXT
    QString prefixo;                // PREFIXO_REMESSA
    QString prefixoSemPonto;        // PREFIXO_REMESSA_SEM_PONTO
    QString extensao;               // EXTENSAO_REMESSA
    bool ignorarPrefixo = false;    // IGNORAR_PREFIXO_REMESSA: the prefix is a pattern
    bool ignorarExtensao = false;   // IGNORAR_EXTENSAO_REMESSA: so is the extension
    QDate data;
    int numerador = 1;              // QuantidadeRemessasDia
};
QString NomeArquivoProposto(const NomeRemessa& n);

// A file name typed by the user: no folder in it (no separator of any system) and no "..".
bool NomeArquivoAceito(const QString& nome);
inline const QString kNomeArquivoRecusado =
    QStringLiteral("O nome do arquivo não pode conter pastas (\"/\", \"\\\") nem \"..\". Por favor Verifique.");

// The folder and the name: empty when the folder does not exist or the name is not accepted;
// no second separator when the folder already ends with one.
QString MontaCaminhoArquivo(const QString& pasta, const QString& nome);

// The path the save dialog proposes when the account has no folder of its own: the proposed
// name in the company's folder (DIRETORIO_REMESSA); without one, in the program's working folder ("./").
QString CaminhoSalvarProposto(const QString& pastaEmpresa, const QString& proposto);

// What the user's answer to "Gerar Arquivo"'s file question makes of the generation. With a
// folder of the account, the form's file dialog asks only the name in that folder; without
// one, a save dialog asks the whole path, and its folder is then offered as the remittance
// folder of the company and the account.
struct ArquivoRemessaEscolhido {
    enum class Desfecho {
        Gera,          // write `caminho`
        Cancelado,     // the user gave up: the closing steps run, nothing is written
        NomeRecusado,  // a name with a folder or "..": kNomeArquivoRecusado, and stop
        PastaInvalida, // no usable path: "Diretório Inválido! ...", and stop
    };
    Desfecho desfecho = Desfecho::Cancelado;
    QString caminho;   // the form's file from now on (the previous one when the answer gives none)
    QString pastaNova; // Gera through the save dialog: the folder to offer as the remittance folder
};
// `pastaConta`: DIRETORIO_REMESSA_CONTA; `aceito` and `resposta`: the file dialog's answer and
// name with an account folder, else the save dialog's path (empty: cancelled); `anterior`: the
// form's file so far. The account's folder must exist and the name carry no folder, whether
// the dialog was accepted or not; a cancelled save dialog is valid only once the form has a file.
ArquivoRemessaEscolhido EscolheArquivoRemessa(const QString& pastaConta, bool aceito, const QString& resposta,
                                              const QString& anterior);
inline const QString kDiretorioInvalido =
    QStringLiteral("Diretório Inválido! Por favor Verifique no Cadastro de Conta Corrente");

// The account's remittance folder (DIRETORIO_REMESSA_CONTA), empty when Null.
QString DiretorioRemessaConta(platform::Connection& banco, double contaCorrente);
// TIPO_REMESSA of the account ("PM", "PA" web service; anything else a file).
QString BuscaTipoRemessa(platform::Connection& banco, double contaCorrente);

// The folders the next generation proposes: the company's and the account's remittance folder.
void GravaDiretoriosRemessa(platform::Connection& banco, double empresa, double contaCorrente, const QString& pasta);

// The web road of "Gerar Arquivo". The web-service occurrence of an instruction kind
// (OCORRENCIA_PLUGBOLETO; Null when the kind is not sent to the service); whether an occurrence
// is one the instruction kinds are set to (TULVA_FIN.V_TIPO_INSTRUCAO_PLUGBOLETO); the integration
// ids of these titles, each title once, in the order of their keys.
QVariant OcorrenciaPlugBoletoInstrucao(platform::Connection& banco, const QVariant& codigoInstrucao);
bool TipoInstrucaoPlugBoletoCadastrado(platform::Connection& banco, const QVariant& ocorrencia);
QStringList IdsIntegracaoTitulos(platform::Connection& banco, const QList<double>& titulos);

// Stamps the account's remittance type on every title of the remittance, as replicated changes.
void GravaTipoRemessaTitulos(platform::Database& banco, double sequencialRemessa, double contaCorrente);

} // namespace tulva::cob::remessa
