#pragma once

// Result envelopes and pages as their callers read them, and the ranges by which each operation's
// outcome is judged. Every operation of the platform's ports answers with a RetornoOf envelope;
// its callers decide success from CodigoMensagem alone (Status and DataRetorno are not read),
// and an element the answer left out reads as its default.

#include "soap/Value.h"

#include <QString>

#include <span>

namespace tulva::tms {

class Retorno {
public:
    // The envelope; null (an answer whose result element was absent or nil) reads as an envelope
    // without elements: code 0, empty texts, no payload.
    explicit Retorno(const soap::Value* envelope) : envelope_(envelope) {}
    // The envelope in the result element of an operation's answer (soap::Port::call).
    static Retorno DaResposta(const soap::Value* resposta);

    const soap::Value* envelope() const { return envelope_; }
    int CodigoMensagem() const;
    QString Mensagem() const;

    // Objeto, by the kind of the instance's argument; the default when the answer left it out.
    QString ObjetoTexto() const;                 // RetornoOfstring: the token of an upload
    bool ObjetoBoolean() const;                  // RetornoOfboolean
    int ObjetoInt() const;                       // RetornoOfint
    QString ObjetoEnum() const;                  // an enumeration's value name
    const soap::Value* ObjetoContrato() const;   // a contract or a page; null when absent or nil
    const soap::List* ObjetoLista() const;       // null when absent or nil: no entries

private:
    const soap::Value* envelope_;
};

// A page: the entries its callers process are those of Itens from the first, no more than
// NumeroTotalDeRegistro says and no more than Itens holds (none when the count is 0).
class Paginacao {
public:
    explicit Paginacao(const soap::Value* pagina) : pagina_(pagina) {}
    int NumeroTotalDeRegistro() const;
    const soap::List* Itens() const; // null when absent or nil
    qsizetype Entradas() const;
    const soap::Value* Entrada(qsizetype i) const; // an entry of a page of contracts (null: a nil one)
    qint32 EntradaInt(qsizetype i) const;          // an entry of a page of int

private:
    const soap::Value* pagina_;
};

// The success range of each operation its callers judge: CodigoMensagem from `de` to `ate`,
// inclusive, or 500 where `aceita500`.
struct FaixaSucesso {
    const char* porta;
    const char* operacao;
    const char* envelope;
    int de;
    int ate;
    bool aceita500;
};

std::span<const FaixaSucesso> FaixasSucesso();

// Whether the code is a success of the operation; an operation the table lacks raises Error.
bool Sucesso(QStringView operacao, int codigo);

// The text of a failed call: "Código Retorno: <code> Mensagem: <Mensagem>".
QString TextoFalha(int codigo, const QString& mensagem);

} // namespace tulva::tms
