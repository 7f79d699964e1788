// The entry-note roads' common steps: the supplier's NF-e key, the header of a new note typed from
// the console's "Novo", and tulva-host run on tulvafat's entry-note console for company 81.
#pragma once

#include "HostRun.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tulva::test {

// The key of the supplier's NF-e of this month, series 1, with its number as its code.
inline QString ChaveDoFornecedor(int numero)
{
    const QString n = QString::number(numero);
    return ChaveAcesso(QStringLiteral("50"), QDate::currentDate().toString(QStringLiteral("yyMM")), QStringLiteral("22810001000134"),
                       QStringLiteral("55"), QStringLiteral("1"), n, QStringLiteral("1"), n);
}

// From the console's "Novo": the header of a new note of company 81 and supplier 22810001000134
// in the category, its number as the supplier printed it (nine digits), series 1 of an NF-e of
// model 55, emitted and entered today. Its key is typed after it.
inline QString CabecalhoNovaNota(int categoria, int numero)
{
    return QStringLiteral("wait F_Nota_Entrada_Novo\n"
                          "click B_Novo\n"
                          "wait F_Nota_Entrada_Detalhe_Novo\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit5 81\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdtCNPJPessoa 22810001000134\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit28 %1\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit4 %2\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit3 1\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit2 NFE\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdtModeloDocumento 55\n"
                          "type F_Nota_Entrada_Detalhe_Novo/dbDataEmissao %3\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBDateEdit1 %3\n")
        .arg(categoria)
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// tulva-host on tulvafat's Ex_F_Nota_Entrada_Novo for company 81, run by the roteiro's lines.
inline HostRun RodaConsole(const QString& linhas)
{
    QTemporaryDir roteiros;
    QFile roteiro(roteiros.filePath(QStringLiteral("roteiro.txt")));
    if (!roteiro.open(QIODevice::WriteOnly)) return {-1, {}, QStringLiteral("the roteiro could not be written")};
    roteiro.write(linhas.toUtf8());
    roteiro.close();
    return RunHostProgram({QStringLiteral("--database"), TestDatabase::instance().conninfo(), QStringLiteral("--company"),
                           QStringLiteral("81"), QStringLiteral("--roteiro"), roteiro.fileName(), QStringLiteral("tulvafat"),
                                 QStringLiteral("Ex_F_Nota_Entrada_Novo")});
}

// What every entry-note road starts from: company 81's session on `banco`, the console's seed (and
// the item window's when `comItens`), the login allowed on the company.
inline void PreparaRoteiroEntrada(platform::Connection& banco, bool comItens)
{
    frame::PreparaSessao(banco, 81);
    SemeiaSeFaltar(banco, "notas_entrada", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001"));
    if (comItens)
        SemeiaSeFaltar(banco, {"itens_entrada", "postagem_itens_entrada"},
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12701"));
    banco.execute(QStringLiteral("INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 81) ON CONFLICT DO NOTHING"));
}

// The stock quantity typed beside the purchase quantity ("METODO_M") while the guard lives; the
// setting as it was put back when it goes, also when the test fails.
class CalculoFaturamentoM {
public:
    explicit CalculoFaturamentoM(platform::Connection& banco)
        : banco_(banco), antes_(banco.scalar(QStringLiteral("SELECT calculo_faturamento FROM tulva.config_tulva")))
    {
        banco_.execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_M'"));
    }
    ~CalculoFaturamentoM()
    {
        banco_.execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = :m"), {{QStringLiteral("m"), antes_}});
    }
    CalculoFaturamentoM(const CalculoFaturamentoM&) = delete;
    CalculoFaturamentoM& operator=(const CalculoFaturamentoM&) = delete;

private:
    platform::Connection& banco_;
    QVariant antes_;
};

} // namespace tulva::test
