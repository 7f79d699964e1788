#pragma once

// What the cheque tests share: their rows, and a print system of their own.
#include "frame/FrameTestSupport.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/RawPrint.h"
#include "support/Seeds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tulva::test {

// The rows of seed "cheques" (tests/support/seeds/README.md), on emptied tables.
inline void SemeiaCheques()
{
    auto banco = SessaoPreparada();
    banco->execute(QStringLiteral(R"(DO $limpa$ BEGIN
        DELETE FROM tulva_fin.pagamento_titulo; DELETE FROM tulva_fin.movimento_bancario; DELETE FROM tulva_fin.titulo_pagar;
        DELETE FROM tulva_ger.empenho; DELETE FROM tulva_fin.cliente; DELETE FROM tulva_mat.fornecedor;
        DELETE FROM tulva_fin.especie_titulo; DELETE FROM tulva_fin.conta_corrente; DELETE FROM tulva_fin.agencia;
        DELETE FROM tulva_fin.banco; DELETE FROM tulva_fin.parametros; DELETE FROM tulva_fis.empresa;
        UPDATE tulva.config_tulva SET obrigatorio_banco_pagar = NULL;
    END $limpa$)"));
    Semeia(*banco, "cheques");
}

// The print system of a test: every raw job the process sends lands in a file of a folder of
// its own (job-1, job-2 ...), and, while told to, the print system refuses the job as a printer
// that is off would.
class ImpressoraFalsa {
public:
    ImpressoraFalsa()
    {
        programa_ = pasta_.filePath(QStringLiteral("lp"));
        writeFile(programa_, QStringLiteral("#!/bin/sh\n"
                                            "if [ -e '%1/recusa' ]; then echo 'lp: impressora desligada' >&2; exit 1; fi\n"
                                            "n=$(ls '%1' | grep -c '^job-')\n"
                                            "cat > \"%1/job-$((n + 1))\"\n")
                                 .arg(pasta_.path())
                                 .toUtf8());
        QFile::setPermissions(programa_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::setRawPrintProgram(programa_);
    }
    ~ImpressoraFalsa() { platform::setRawPrintProgram(QStringLiteral("lp")); }

    void recusa(bool sim)
    {
        if (sim) writeFile(pasta_.filePath(QStringLiteral("recusa")), "1");
        else QFile::remove(pasta_.filePath(QStringLiteral("recusa")));
    }
    // The jobs received, in order.
    QList<QByteArray> trabalhos() const
    {
        QList<QByteArray> t;
        for (int n = 1; QFile::exists(pasta_.filePath(QStringLiteral("job-%1").arg(n))); ++n)
            t << readFile(pasta_.filePath(QStringLiteral("job-%1").arg(n)));
        return t;
    }

private:
    QTemporaryDir pasta_;
    QString programa_;
};

} // namespace tulva::test
