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
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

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

// While the guard lives, every model of code 55 is electronic: other roads' seeds hold models of
// code 55 of their own, and the typed 55 stands for any of them, so the note's key box shows
// whichever is found. The models are put back as they were when it goes, also when the test fails.
class Modelos55Eletronicos {
public:
    explicit Modelos55Eletronicos(platform::Connection& banco)
        : banco_(banco), nulos_(Modelos(banco, "eletronico IS NULL")), zeros_(Modelos(banco, "eletronico = 0"))
    {
        Marca(nulos_, "1");
        Marca(zeros_, "1");
    }
    ~Modelos55Eletronicos()
    {
        Marca(nulos_, "NULL");
        Marca(zeros_, "0");
    }
    Modelos55Eletronicos(const Modelos55Eletronicos&) = delete;
    Modelos55Eletronicos& operator=(const Modelos55Eletronicos&) = delete;

private:
    static QVariant Modelos(platform::Connection& banco, const char* condicao)
    {
        return banco.scalar(QStringLiteral("SELECT COALESCE(string_agg(id_modelo_documento_efd::text, ','), '') "
                                           "FROM tulva_fis.modelo_documento_efd WHERE codigo = '55' AND ")
                            + QString::fromLatin1(condicao));
    }
    void Marca(const QVariant& ids, const char* valor)
    {
        banco_.execute(QStringLiteral("UPDATE tulva_fis.modelo_documento_efd SET eletronico = ") + QString::fromLatin1(valor)
                           + QStringLiteral(" WHERE id_modelo_documento_efd = ANY (string_to_array(NULLIF(:ids, ''), ',')::numeric[])"),
                       {{QStringLiteral("ids"), ids}});
    }
    platform::Connection& banco_;
    QVariant nulos_, zeros_;
};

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

// A payable of the closing road's note, standing for a title its instalments made: its key, its
// number, its value and its due date in days from today.
struct TituloDaEstrada {
    int chave;
    QString numero;
    double valor;
    int dias;
};

// The entry roads' two items of material 12701 (4 at 2,50 and 2 at 10,00, CFOP 1101, situation
// 000), each added through the detail's "Adiciona" and stored by the item window.
inline QString ItensDaEstrada()
{
    QString itens;
    for (const char* item : {"12701 4 4 2,50", "12701 2 2 10,00"}) {
        const QStringList v = QString::fromLatin1(item).split(u' ');
        itens += QStringLiteral("click F_Nota_Entrada_Detalhe_Novo/b_add_item\n"
                                "wait F_Nota_Entrada_Detalhe_Item_Novo\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit1 %1\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit13 %2\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBTxtQdtEstoque %3\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit3 %4\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit18 1101\n"
                                "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit20 000\n"
                                "click F_Nota_Entrada_Detalhe_Item_Novo/B_Grava\n"
                                "gone F_Nota_Entrada_Detalhe_Item_Novo\n")
                     .arg(v[0], v[1], v[2], v[3]);
    }
    return itens;
}

// The closing road through the host: a new note of the purchase category 12706 (its number as
// the supplier printed it) typed from the console's "Novo" gets two items through "Adiciona" (4 kg
// at 2,50 and 2 kg at 10,00) and is left open (`Entra`); its payables are written (`Titulos`);
// opened again from the console, its products' total typed and "&Fechar Nota" pressed closes it
// (`Fecha`). While the road lives the stock quantity is typed beside the purchase quantity and
// the category posts the stock of its notes as they close; when it goes those settings are put
// back and the note is removed with its rows, also when the test fails.
class EstradaFechamento {
public:
    EstradaFechamento(platform::Connection& banco, int numero)
        : banco_(Preparada(banco)), numero_(numero), calculo_(banco_),
          estoque_(banco.scalar(QStringLiteral("SELECT atualiza_estoque_entrada FROM tulva_mat.categoria_nota_entrada WHERE numero = 12706")))
    {
        banco_.execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S' WHERE numero = 12706"));
    }
    ~EstradaFechamento()
    {
        banco_.execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = :e WHERE numero = 12706"),
                       {{QStringLiteral("e"), estoque_}});
        if (nota_.isNull()) return;
        // Leaving "F" takes the stock the close posted back.
        for (const char* sql : {"UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco_.execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota_}});
    }
    EstradaFechamento(const EstradaFechamento&) = delete;
    EstradaFechamento& operator=(const EstradaFechamento&) = delete;

    // The note entered with its two items through the host and left open; its key read back by
    // its number (null when the run stored none).
    HostRun Entra()
    {
        const QString itens = ItensDaEstrada();
        const HostRun entrada = RodaConsole(CabecalhoNovaNota(12706, numero_) +
                                            QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                           "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                                                           "%2"
                                                           "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                                                           "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                           "click F_Nota_Entrada_Novo/B_Sair\n")
                                                .arg(ChaveDoFornecedor(numero_), itens));
        nota_ = banco_.scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = :n"),
                              {{QStringLiteral("n"), numero_}});
        return entrada;
    }

    // The note's payables: duplicatas of the note's supplier and company, unapproved, with the
    // observation.
    void Titulos(const QList<TituloDaEstrada>& titulos, const QString& observacao)
    {
        banco_.execute(QStringLiteral("INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                                      "VALUES (12564, 'DP', 'Duplicata') ON CONFLICT DO NOTHING"));
        for (const TituloDaEstrada& t : titulos)
            banco_.execute(QStringLiteral(
                "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo, origem, "
                "codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, sequencial_nota_entrada, situacao_aprovacao, "
                "observacao, sequencial_especie_titulo) VALUES (:k, 81, 81, :t, 'D', 4081, current_date, current_date + :d, current_date + :d, :v, :n, "
                "'N', :o, 12564)"),
                           {{QStringLiteral("k"), t.chave}, {QStringLiteral("t"), t.numero}, {QStringLiteral("d"), t.dias},
                            {QStringLiteral("v"), t.valor}, {QStringLiteral("n"), nota_}, {QStringLiteral("o"), observacao}});
    }

    // Closed through the host: the products' total typed (the close saves it first) and "&Fechar
    // Nota".
    HostRun Fecha(const QString& totalProdutos) const
    {
        return RodaConsole(AbreNota(false) + QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit7 %1\n"
                                                            "click F_Nota_Entrada_Detalhe_Novo/b_conferir_nota\n"
                                                            "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                                                            // No invoice expenses on this note.
                                                            "answer Yes A soma das despesas por Invoices\n"
                                                            "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                            "click F_Nota_Entrada_Novo/B_Sair\n")
                                                 .arg(totalProdutos));
    }

    // The note searched by its number in the console (the closed notes listed too) and opened by
    // a double click on it.
    QString AbreNota(bool fechadas) const
    {
        return QStringLiteral("wait F_Nota_Entrada_Novo\n%1"
                              "type ComboCampo Documento\n"
                              "type Word_Search %2\n"
                              "click btnLocaliza\n"
                              "pick grd_NotasEntrada Documento=%2\n"
                              "wait F_Nota_Entrada_Detalhe_Novo\n")
            .arg(fechadas ? QStringLiteral("click F_Nota_Entrada_Novo/CkbFechadas\n") : QString())
            .arg(numero_);
    }

    const QVariant& nota() const { return nota_; }

private:
    // The session and seeds every entry-note road starts from, with the item window's.
    static platform::Connection& Preparada(platform::Connection& banco)
    {
        PreparaRoteiroEntrada(banco, true);
        return banco;
    }

    platform::Connection& banco_;
    int numero_;
    CalculoFaturamentoM calculo_;
    QVariant estoque_;
    QVariant nota_;
};

} // namespace tulva::test
