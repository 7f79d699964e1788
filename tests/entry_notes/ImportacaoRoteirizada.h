#pragma once

// A scripted import in base/'s slot: a test implementation of the interface that records what
// each import shown was handed, the issuer's CNPJ read from the loaded text.
#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <vector>

namespace tulva::test {

// What the scripted import was handed, one entry per import shown.
struct Mostrada {
    QString chave, especie, uf;
    double empresa = 0, fornecedor = 0;
    QByteArray texto;
    int categoria = 0;    // the unattended save's category (0: shown modally)
    double conta = 0, objetoCusto = 0;
    QDate emissao{}; // the unattended save's emission and entry day
};

class ImportacaoRoteirizada final : public entry_notes::ImportacaoDocumentoFornecedor {
public:
    // falha: the unattended save raises platform::Error with that text.
    explicit ImportacaoRoteirizada(std::vector<Mostrada>& mostradas, QString falha = {})
        : mostradas_(mostradas), falha_(std::move(falha))
    {
    }
    void carrega(const QByteArray& texto, const QString& especie) override
    {
        texto_ = texto;
        especieCarregada_ = especie;
    }
    QString CNPJEmitente() const override
    {
        const auto m = QRegularExpression(QStringLiteral("<emit><CNPJ>(\\d+)</CNPJ>")).match(QString::fromUtf8(texto_));
        return m.captured(1);
    }
    void categoriaEntrada(int) override {}
    void mostraModal() override
    {
        EXPECT_EQ(nEspecie, especieCarregada_);
        mostradas_.push_back({nChaveAcesso, nEspecie, UfEmpresa, CodigoEmpresa, codigo_fornecedor, texto_});
    }
    void gravaSemJanela(int categoria) override
    {
        if (aoGravar) aoGravar();
        if (!falha_.isEmpty()) throw platform::Error(falha_);
        mostradas_.push_back({nChaveAcesso, nEspecie, UfEmpresa, CodigoEmpresa, codigo_fornecedor, texto_, categoria, MultiCte_CONTA,
                              MultiCte_OBJETO_CUSTO, DataEmissao});
    }

    // Run by the unattended save before anything else (what a nested event handler would do).
    std::function<void()> aoGravar;

private:
    std::vector<Mostrada>& mostradas_;
    QByteArray texto_;
    QString especieCarregada_;
    QString falha_;
};

} // namespace tulva::test
