#pragma once

#include "bank_files/ArquivoRecusado.h"
#include "bank_files/Colunas.h"
#include "collection_files/base/Mensagens.h"
#include "platform/Exports.h"

#include <QString>

namespace tulva::platform {
class Connection;
class Dataset;
class Query;
} // namespace tulva::platform

namespace tulva::cob::remessa {

// Writers build their records and files with the bank-file kit (bank_files/): its names are
// the road's.
using namespace bank_files;

// A remittance file that must not be written is the kit's refusal of a file: a writer raises it
// to refuse; the writer call shows its message and records nothing.
using RemessaRecusada = bank_files::ArquivoRecusado;

// What a writer reads of the remittance being generated. The remittance detail form owns one
// and hands writers the address of a variable that holds its address (writers are configured
// routines: void ex_gera_remessa_cobranca_<bank>(void* geracao), geracao being
// GeracaoRemessa* const*). The writer reads it and never changes the variable.
struct GeracaoRemessa {
    QString nome_arquivo;  // full path of the file to write; never empty when a writer runs
    int indiceLayout = 1;  // rgLayout's item: 0 CNAB240 Febraban, 1 CNAB 400, 2 CNAB 444, 3 CNAB240 Autbank
    // open on the remittance unless the bank has its own query; a query the generation opened is
    // read in windows (AbreConsultaRemessa): a writer reads it with platform::firstRow/nextRow
    platform::Dataset* qryRemessaCNAB400 = nullptr;
    platform::Dataset* Q_ArquivoReal = nullptr;     // bank 356
    platform::Query* Q_ArquivoItau = nullptr;       // bank 341 under index 0; its writer opens it under the others
    platform::Query* Q_BradescoRegistro7 = nullptr; // closed; a writer that needs it opens it with :CNPJ
    platform::Dataset* Q_Banco = nullptr;           // the bank and account configuration
    platform::Dataset* Q_Parametros = nullptr;      // DIRETORIO_REMESSA, RAZAO_SOCIAL, CNPJ_CEDENTE
};

// The generation a writer's export receives the address of: that of a variable holding it.
const GeracaoRemessa& GeracaoDoEscritor(void* endereco);

// The detail form's field routine, for writers that format by hand (RetZero and RetSpace are the
// kit's, bank_files/Colunas.h).
// FormataCampo: trims blanks and control characters at both ends, then zeros in front ("N") or
// blanks after ("A") up to the width; with cortar, keeps the first qtdPosicoes characters.
// Writers built on LayoutRegistro never cut a number: see bank_files/LayoutRegistro.h.
QString FormataCampo(const QString& Dado, QChar tipoDado, int qtdPosicoes, bool cortar);

// The two refusals of a writer's layout test: index 0 ("CNAB240 Febraban") and the others it
// does not make.
void RecusaLayout(const QString& mensagem);

// The error of a generation that made no file (no writer, no new file, the component failed).
inline const QString kArquivoNaoGerado = QStringLiteral("Não foi possível gerar o arquivo de remessa!");

// Finds the writer named by REMESSA_COBRANCA_ELETRONICA of Q_Banco's current row among the
// library's writers and calls it. True when the writer wrote the file: then "Processo de
// Geração do Arquivo concluído!" is shown. False, with nothing else done and no file left at
// nome_arquivo by this call, when:
//   - no writer answers to the name: "Não foi possível gerar o arquivo de remessa!";
//   - the writer refused the file (RemessaRecusada): its message, as an error box;
//   - the writer returned without putting a new file in place (after its own messages, if
//     any): "Não foi possível gerar o arquivo de remessa!".
// Any other failure of the writer passes to the caller, and the file is not left behind either.
bool ExecutaRotinaRemessa(GeracaoRemessa& geracao);
bool ExecutaRotinaRemessa(GeracaoRemessa& geracao, platform::ExportTable tabela);

// Records the file as sent on the remittance: NOME_ARQUIVO, USUARIO (the database user) and
// DATA_ENVIO (the day, no time). Only after ExecutaRotinaRemessa returned true.
void RegistraArquivoRemessa(platform::Connection& banco, double sequencialRemessa, const QString& nomeArquivo);

} // namespace tulva::cob::remessa
