#pragma once

#include "fiscal_docs/emitter_text/LeiauteTextoNFe.h"
#include "platform/Connection.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace tulva::fiscal_docs::emitter_text {

// Where a kind keeps the last text of each note: TULVA_MAT.ARQUIVO_TEXTO_NFE (outgoing notes) or
// ARQUIVO_TEXTO_NFE_ENTRADA (entry notes).
enum class LogTexto { Saida, Entrada };

// One kind of note and its queries. The run writes the notes' keys under selection key 1 first.
// - solicitadas: over key 1, every requested note found in its table: SEQUENCIAL_NOTA, NUMERO,
//   SERIE, CODIGO and NOME of the recipient;
// - cabecalho: over key 1, in note order: SEQUENCIAL_NOTA, CODIGO_EMPRESA, ID_NOTA_FISCAL, NNF and
//   the header's record columns (SEQUENCIAL_ROMANEIO for a kind that names its romaneio);
// - itens, referenciadas, titulos, observacao: each read once for a batch of notes
//   (:notas, a numeric[]), every row with its SEQUENCIAL_NOTA, in the order written; the
//   observation query also gets :tpnf. An empty text: the kind has none. NFAT of the titles is
//   the number the run chose.
struct TipoNotaTexto {
    QString codigo;
    QString solicitadas;
    QString cabecalho;
    QString itens;
    QString referenciadas;
    QString titulos;
    QString observacao;
    LogTexto log = LogTexto::Saida;
    bool numeraHomologacao = false; // a test run numbers from nfini
    bool parteRomaneio = false;     // the file name names the romaneio of the last note
};
using TiposNotaTexto = QList<TipoNotaTexto>;

// The company's emitter settings (TULVA_VEN.PARAMETROS).
struct ParametrosEmissor {
    QString pasta;             // PASTA_DESTINO_NFE
    int ambiente = 0;          // IDENTIFICACAO_AMBIENTE_NFE: 1 production, 2 test
    QString ip;                // IP_NFE, trimmed
    QString porta;             // PORTA_NFE as text, trimmed
    int tipoEmissor = 0;       // 1 web emitter, 2 text-file emitter
    bool danfeConferencia = false;
};
ParametrosEmissor LeParametrosEmissor(platform::Connection& banco, const QVariant& empresa);

// A requested note as the missing-note list shows it.
struct NotaSolicitada {
    QString chave;        // the note key, as the number's text
    QString numero;       // nine digits
    QString serie;        // three characters
    QString destinatario; // code " - " name, 40 characters at most
};

struct ResultadoGeracao {
    ParametrosEmissor parametros;
    int notasLidas = 0;          // rows of the header query
    int geradas = 0;             // notes whose records went into the file
    QString arquivo;             // the file's name, empty when none was written
    QList<NotaSolicitada> faltantes; // text-file emitter: requested notes without text, in request order
    QStringList recusas;         // the refusals of notes not written
};

// The stages the progress window shows.
enum class Etapa { Buscando, Montando, Gravando };
struct Progresso {
    std::function<void(Etapa)> etapa;
    std::function<void()> avanca; // once per note
};

// The generation run over the notes' keys, of any number: key 1 refilled with them; the kind's
// queries read once (per batch of notes); the ids of the notes read under key 2 (left for the
// caller's check print, which clears it); the text-file emitter's log rows (one
// statement per batch, committed apart from any transaction of the caller) and its file, written
// whole into PASTA_DESTINO_NFE in Windows-1252 with carriage returns, replacing one of the same
// name. Failures raise platform::Error with the step's text, a carriage return and the cause;
// the log rows of notes already written stay.
ResultadoGeracao GeraTextoNFe(platform::Connection& banco, const TiposNotaTexto& tipos, const QList<qint64>& notas,
                              const QString& tpnf, double nfini, const Progresso& progresso = {});

// The file's name: lowest and highest numbers, user, 14-digit time stamp and romaneio part, with
// \ / : * ? " < > | taken from user and romaneio part.
QString NomeArquivoTexto(qint64 menor, qint64 maior, const QString& usuario, const QString& carimbo,
                         const QString& romaneio);

// The web emitter's page: "http://" IP_NFE ":" PORTA_NFE "/tulva-nfe/" (frame::AbreEnderecoHttp
// checks it before it goes to the desktop's opener).
QString EnderecoEmissorWeb(const ParametrosEmissor& parametros);

// The companies whose notes print "MERCADORIA PRODUZIDA POR", a deployed setting: CNPJs separated
// by "|", each optionally followed by "=" and the producer name that replaces the legal name
// ("12345678000190=Produtor Ltda|98765432000110"). ProdutorasConfiguradas gives them as the JSON
// object (CNPJ digits to name, empty for the legal name) that a header query reads as :produtoras.
inline const QString kChaveProdutoras = QStringLiteral("emissor_nfe/produtoras");
QString ProdutorasConfiguradas(const QString& texto);

// The system's kinds (TiposNota.h): "F", "A", "DE", "DS", "ES", "EC" and "FE"; any other fails as unknown.
const TiposNotaTexto& TiposNotaPadrao();

} // namespace tulva::fiscal_docs::emitter_text
