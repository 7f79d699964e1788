#pragma once

// What the console's CT-e and MDF-e fetch reads of each document of a BuscarCTesPorCarga or
// BuscarMDFesPorCarga page: reading views over a CTe of WebService.CTe and an MDFe of
// WebService.MDFe, for exactly the elements the fetch keeps. As the load's reading views
// (Carga.h): a null document (absent or nil) or an element the answer left out reads as its
// default (empty text, 0, the enumeration's first value) with its flag false.
//
// The XML and the Base64 text of the PDF are the page's own texts: the reader stored each once,
// and a getter hands out that text (shared, not copied); the caller decodes the PDF.

#include "soap/Value.h"

#include <QString>

namespace tulva::tms {

// CTe (WebService.CTe): an issued CT-e of the load. Not the CTe of Embarcador.CTe a load carries.
class CTeRecebido {
public:
    explicit CTeRecebido(const soap::Value* cte); // another contract raises platform::Error

    QString Chave() const;
    QString DataEmissao() const; // the platform's text, which the console converts itself
    qint32 Numero() const;
    qint32 Serie() const;
    // The protocol of the CT-e's order: the first entry of ProtocolosDePedidos (0, unflagged,
    // when the list is absent or empty).
    qint32 ProtocoloPedido() const;
    bool temProtocoloPedido() const;
    QString SituacaoCTeSefaz() const;    // the value name; the first value when left out
    int SituacaoCTeSefazOrdinal() const; // its position; 0 when left out
    bool temSituacaoCTeSefaz() const;
    QString XML() const;
    bool temXML() const;
    QString PDF() const; // Base64 text
    bool temPDF() const;

private:
    const soap::Value* valor_;
};

// MDFe (WebService.MDFe): an issued manifest of the load.
class MDFeRecebido {
public:
    explicit MDFeRecebido(const soap::Value* mdfe); // another contract raises platform::Error

    QString Chave() const;
    QString DataEmissao() const; // the platform's text
    qint32 Numero() const;
    qint32 Serie() const;
    QString StatusMDFe() const;    // the value name; the first value when left out
    int StatusMDFeOrdinal() const; // its position; 0 when left out
    bool temStatusMDFe() const;
    QString PDF() const; // Base64 text
    bool temPDF() const;

private:
    const soap::Value* valor_;
};

} // namespace tulva::tms
