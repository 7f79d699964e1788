#pragma once

// The RPS texts of one NFS-e batch: the print data, the common layout (named "TecnoNFSe" to the
// server) or the city layout of companies in Birigui, the invoices, the service lines, the
// server printer and the e-mail lines. Every query runs once for the batch's notes (:notas), and
// the texts are written note by note from the rows read.

#include "fiscal_docs/console/TNFe.h"
#include "platform/Connection.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tulva::fiscal_docs::nfse {

// Whether a company's city takes the Birigui layout: its name, trimmed and upper-cased, is
// "BIRIGUI". The batch header, the layout and its queries all decide by this one test.
bool CidadeBirigui(const QString& cidade);

class TextoNFSe {
public:
    // Reads the batch's rows; `impressora` is the server printer of the "IMPRESSORA=" line (empty
    // for the server's default).
    TextoNFSe(platform::Connection& banco, const std::vector<qint64>& notas, const QString& impressora);

    // The RPS of one note of the batch into nfe.NFe: "INCLUIRRPS" ... "SALVARRPS", then for the
    // Birigui layout its invoices (only with more than one title) and services, and the e-mail
    // lines. A note of the batch the queries did not find gives only its keywords.
    void gerarNFSe(console::TNFe& nfe) const;

    // The texts stored in each note's ARQUIVO_TX2 in one statement; a failure's text is returned
    // (the send goes on), and nothing is stored then.
    QString gravaArquivos(const std::vector<console::TNFe>& notas) const;

private:
    struct Nota {
        QString numero, destinatarios, transportadora;
        bool birigui = false;
    };
    platform::Connection& banco_;
    QString impressora_;
    QHash<qint64, Nota> notas_;
    platform::Result tags_, tagsBirigui_, faturas_, itens_;
    QHash<qint64, int> linhaTags_, linhaTagsBirigui_;
    QHash<qint64, QList<int>> linhasFaturas_, linhasItens_;
};

} // namespace tulva::fiscal_docs::nfse
