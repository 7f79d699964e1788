#pragma once

#include <QDate>
#include <QString>

namespace tulva::frame {

// What a note's typed data says its access key must hold.
struct DadosChaveAcesso {
    int codigoUf = 0;      // SEFAZ code of the issuer's state (TULVA_MAT.ESTADO.CODIGO_ORGAO_SEFAZ)
    QString cnpjCpf;       // the partner's CNPJ or CPF, punctuation ignored (a CPF sits in the key
                           // behind three zeros)
    QString cnpjEmpresa;   // the company's CNPJ: a note the company issues itself carries it
    QDate emissao;         // its year and month are in the key
    int modelo = 0;
    int serie = 0;
    qint64 numero = 0;
};

// The disagreements between a 44-digit access key (cUF, AAMM, CNPJ/CPF, model, series, number,
// emission form and code, check digit) and the note's typed data; empty when they agree.
// - not 44 characters: "Chave de Acesso deve possuir 44 dígitos";
// - a character that is not a digit, or a wrong modulo-11 digit (DigitoModulo over the first 43):
//   "Chave de Acesso Inválida!";
// - otherwise one line each for state, month, year, CNPJ/CPF (not compared for series 890 to 899,
//   the tax office's own issue for non-registered issuers), model, series and number, framed by
//   "Divergencia entre Chave de Acesso e Informação Digitada na Nota: " and "Por Favor Corrija a
//   Informação e Tente Novamente!", each line on a line of its own.
// The key's CNPJ/CPF agrees when it is the partner's or the company's.
QString ValidaChaveAcesso(const QString& chave, const DadosChaveAcesso& dados);

} // namespace tulva::frame
