#pragma once

// The print and preview rules of the console's output buttons, from data to data: which
// documents the emission server can render, the requests that ask it to print or to hand a PDF
// address, the one address a PDF may be fetched from, the report after a print run and the names
// of the files written.

#include "fiscal_docs/console/ClienteEdoc.h"

#include <QDateTime>
#include <QString>

namespace tulva::fiscal_docs::printing {

enum class Familia { NFe, NFSe, CTe, MDFe };
enum class Operacao { Imprime, Preview };

// Whether the server renders the document (else it is skipped, or shown on a conference report):
// NF-e and NFS-e when authorised ("A") or in a contingency form (not 1); CT-e when authorised or
// cancelled ("C"), or, to print, in any contingency form and, to preview, only in the paper form
// 5; MDF-e when closed ("E"), authorised or cancelled, or in a contingency form.
bool Imprimivel(Familia familia, Operacao operacao, const QString& situacao, int formaEmissao);

// One request to the server: the path and its keys in order (the client encodes every value).
struct RequisicaoImpressao {
    QString caminho;
    console::CamposEdoc consulta;
};

// What a request names: the key, and for NFS-e the city (" - " and the state), the RPS number and
// series; the printer is the console's choice (empty for the server's default).
struct DocumentoImpressao {
    QString chave;
    QString cidade;
    QString numero;
    QString serie;
};

// The server prints the document on its printer; CT-e never names a printer.
RequisicaoImpressao RequisicaoServidorImprime(Familia familia, const DocumentoImpressao& documento,
                                              const QString& impressora);
// The server answers with the address of the document's PDF.
RequisicaoImpressao RequisicaoEnderecoPdf(Familia familia, const DocumentoImpressao& documento);

// True when a PDF address handed by the server may be fetched: http or https as the configured
// server's address says (a reply never turns https into http), no user information, on the
// configured server's host (case ignored) and port (the scheme's default when the address names
// none). The server's reply is never run nor handed to a shell.
bool EnderecoPdfPermitido(const QString& endereco, const QString& servidorUrl);

// The report after a print run: `impressos` documents printed, `pulados` the numbers skipped
// joined by ", ". None printed: a warning "Os Documentos " list " não serão impressos ..."; some
// skipped: that warning, a carriage return and "OS outros Documentos Selecionados foram
// impressos!"; otherwise the information "Documentos impressos na impressora padrão!".
struct RelatorioImpressao {
    bool aviso = false;
    QString texto;
};
RelatorioImpressao MensagemImpressao(int impressos, const QString& pulados);
// The skipped list grown by one number, joined by ", ".
void AcrescentaPulado(QString& pulados, const QString& numero);

// The merged file's prefix: "Danfe" for NF-e and NFS-e, "Dactes" for CT-e, "MDFe" for MDF-e.
QString PrefixoArquivoJuntado(Familia familia);
// The merged file's name: prefix, the local time as "ddMMyyyyhhmmss", ".pdf".
QString NomeArquivoJuntado(Familia familia, const QDateTime& quando);

// The stripe of the conference DANFE: "Documento", "para", "Conferência", or for a cancelled
// note "Documento", " ", "Cancelado".
struct TarjaConferencia {
    QString linha1, linha2, linha3;
};
TarjaConferencia Tarja(bool cancelada);

} // namespace tulva::fiscal_docs::printing
