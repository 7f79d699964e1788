#pragma once

// The payment return readers' tests: the host's stand-in return window on the library's
// connection, files written into the run's folder from records built by position, and the rows
// the window lists, read back column by column.
#include "PagamentosSupport.h"
#include "host/ProcessarRetorno.h"
#include "payments/payment_returns/RetornosBancos.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "support/PrintTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>
#include <map>

namespace tulva::test {

using LeitorRetorno = void (*)(void*);

// The readers the tests call, by the export names the banks are configured with.
inline payments::ExportRetornoPagamento LeitorDoBanco(const QString& nome)
{
    static const std::map<QString, LeitorRetorno> leitores{
        {QStringLiteral("ex_processar_retorno_cnab240"), &payments::processar_retorno_cnab240},
        {QStringLiteral("ex_processar_retorno_bradescocnab240"), &payments::processar_retorno_bradescocnab240},
        {QStringLiteral("ex_processar_retorno_safra"), &payments::processar_retorno_safra},
        {QStringLiteral("ex_processar_retorno_brasil"), &payments::processar_retorno_brasil},
        {QStringLiteral("ex_processar_retorno_bradesco"), &payments::processar_retorno_bradesco},
        {QStringLiteral("ex_processar_retorno_hsbc"), &payments::processar_retorno_hsbc},
        {QStringLiteral("ex_processar_retorno_itau"), &payments::processar_retorno_itau},
        {QStringLiteral("ex_processar_retorno_real"), &payments::processar_retorno_real},
        {QStringLiteral("ex_processar_retorno_unibanco"), &payments::processar_retorno_unibanco},
        {QStringLiteral("ex_processar_retorno_santander"), &payments::processar_retorno_santander},
    };
    const auto l = leitores.find(nome);
    return l == leitores.end() ? nullptr : l->second;
}

// A record of blanks of a width, its fields put at their 1-based positions.
struct Reg {
    explicit Reg(int largura) : texto(largura, u' ') {}
    Reg& p(int de, const QString& valor)
    {
        texto.replace(de - 1, valor.size(), valor);
        return *this;
    }
    operator QString() const { return texto; }
    QString texto;
};

// CNAB 240 records of a bank: the file header (143 "2", a return), a batch header (service type,
// form), a detail of a segment, the batch and file trailers.
inline Reg Header240(const QString& banco) { return std::move(Reg(240).p(1, banco).p(4, "0000").p(8, "0").p(143, "2")); }
inline Reg Lote240(const QString& banco, const QString& servico, const QString& forma)
{
    return std::move(Reg(240).p(1, banco).p(4, "0001").p(8, "1").p(9, "C").p(10, servico).p(12, forma));
}
inline Reg Detalhe240(const QString& banco, const QString& segmento)
{
    return std::move(Reg(240).p(1, banco).p(4, "0001").p(8, "3").p(14, segmento));
}
inline Reg Trailer240(const QString& banco, const QString& tipo) { return std::move(Reg(240).p(1, banco).p(4, tipo == u"9" ? "9999" : "0001").p(8, tipo)); }

class RetornosPagamentoTest : public PagamentosTest {
protected:
    // The file of records (or of bytes) in the run's folder, read by the reader into the window.
    void Le(LeitorRetorno leitor, const QStringList& registros, const QString& nome = QStringLiteral("retorno.ret"))
    {
        QByteArray bytes;
        for (const QString& r : registros) bytes += platform::toAnsi(r) + "\r\n";
        LeBytes(leitor, bytes, nome);
    }
    void LeBytes(LeitorRetorno leitor, const QByteArray& bytes, const QString& nome = QStringLiteral("retorno.ret"))
    {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        janela.Edit2->setText(f.fileName());
        payments::JanelaRetornoPagamento* j = &janela;
        // The silent abort ends a reading that has said why, as the host takes it.
        try {
            leitor(&j);
        } catch (const platform::Abort&) {
        }
    }

    int Linhas() const { return janela.Q_Retorno->recordCount(); }
    // A column of row r (0-based) as the window shows it (amounts with a comma, dates dd/MM/yyyy).
    QString V(int r, const char* coluna) const
    {
        return platform::textOf(janela.Q_Retorno->valueAt(r, janela.Q_Retorno->field(QString::fromLatin1(coluna))));
    }
    // Several columns of row r joined with "|".
    QString L(int r, std::initializer_list<const char*> colunas) const
    {
        QStringList v;
        for (const char* c : colunas) v << V(r, c);
        return v.join(u'|');
    }
    bool Nulo(int r, const char* coluna) const
    {
        return janela.Q_Retorno->valueAt(r, janela.Q_Retorno->field(QString::fromLatin1(coluna))).isNull();
    }
    QString Legenda() const { return janela.Label8->text(); }
    bool Processa() const { return janela.b_processa->isEnabled(); }

    host::TF_Processar_Retorno janela{frame::DataModule_Library->Data_Base, LeitorDoBanco};
};

} // namespace tulva::test
