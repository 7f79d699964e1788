#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The CT-e text's rules over row values, without queries or windows: the state code check and the
// checks a CT-e passes before its text is built and sent.
namespace tulva::fiscal_docs::text {

// Whether the text is a state code a CT-e field accepts: empty, or exactly one of the country's
// 27 state codes or "FN", in any case. A part of a code ("S") or two codes run together ("SPMG")
// are refused, as is a pair of letters that only straddles two codes ("PM").
bool UFValida(const QString& uf);

// One vehicle row as the pre-send checks read it (the vehicle block's columns).
struct VeiculoChecado {
    QString placa;          // placa_334, or the plate of the observation
    QString capacidadeKg;   // capKG_336
    QString uf;             // uf_342
    QString ufProprietario; // UF_349 (Null for a vehicle of the company's own)
};

// What the pre-send checks found for one CT-e.
struct ChecagemCTe {
    // "ERRO CTE: <label>. É necessário informar um veículo." when it has none: logged in black,
    // it does not stop the CT-e. Empty otherwise.
    QString avisoSemVeiculo;
    // The findings that stop the CT-e, in their order, each a whole log line.
    QStringList erros;
    bool aprovado() const { return erros.isEmpty(); }
};

// The pre-send checks of one CT-e over its vehicle rows and its main row (field name, lower case,
// to value; an absent name or a Null value is not present). The label names the CT-e in every
// message: its number in a batch, its access key when sent one by one.
ChecagemCTe ChecaTagsCTe(const QString& rotulo, const std::vector<VeiculoChecado>& veiculos,
                         const QHash<QString, QString>& principal);

} // namespace tulva::fiscal_docs::text
