// The demo's boleto payment road: a payable and its boleto row typed in the payables windows, then
// paid through the host's payment window and Banco do Brasil's writer.
#include "host/DemoPagamentoBoleto.h"

#include "boleto/Titulo.h"
#include "host/DemoBoletos.h"
#include "host/DemoCobranca.h"
#include "host/DemoPagamento.h"
#include "host/Roteiro.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/modality/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

namespace tulva::host {

namespace {

// The sample supplier, the species of its titles and the barcode type of its bank's boletos.
constexpr int kFornecedor = 9151;
constexpr const char* kRazaoFornecedor = "Salinas do Pantanal Ltda";
constexpr const char* kCnpjFornecedor = "11.444.777/0001-61";
constexpr int kEspecie = 9151;
constexpr const char* kCodigoEspecie = "BOLF";
constexpr int kTipoCodBar = 9151;
constexpr int kBancoBoleto = 341;
// What a roteiro step may wait for: a window and its queries on a loaded machine.
constexpr int kLimitePassoMs = 30000;
// Segment J of a FEBRABAN 240 payment file: its barcode at positions 18 to 61.
constexpr int kInicioCodigoJ = 18;
constexpr int kTamanhoCodigo = 44;

// The supplier (active, a company), the species its titles take (the login may use it) and the
// barcode type of the supplier's bank with its two layouts, made once: a barcode cut into bank,
// currency, digit, factor, value and free field at the FEBRABAN positions, and a digitable line cut
// into the same columns from the line's own positions (the free field's three pieces joined in
// their order), the line kept whole too. A type already there is left as it is.
void CadastrosBoleto(platform::Connection& banco)
{
    const platform::Params p{{QStringLiteral("fornecedor"), kFornecedor},
                             {QStringLiteral("razao"), QString::fromUtf8(kRazaoFornecedor)},
                             {QStringLiteral("cnpj"), QString::fromLatin1(kCnpjFornecedor)},
                             {QStringLiteral("especie"), kEspecie},
                             {QStringLiteral("codigo"), QString::fromLatin1(kCodigoEspecie)},
                             {QStringLiteral("tipo"), kTipoCodBar},
                             {QStringLiteral("bancoBoleto"), kBancoBoleto}};
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, endereco, numero,
                                          bairro, cidade, uf, cep)
        VALUES (:fornecedor, :razao, 'Salinas Pantanal', 'J', :cnpj, 'A', 'Rodovia BR-262', 'km 12', 'Zona Rural', 'Corumbá', 'MS',
                '79300-000') ON CONFLICT DO NOTHING)"), p);
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
        VALUES (:especie, :codigo, 'BOLETO DE FORNECEDOR') ON CONFLICT DO NOTHING)"), p);
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (:especie, tulva.usuario_banco())
        ON CONFLICT DO NOTHING)"), p);
    banco.execute(QStringLiteral("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (:bancoBoleto, 'ITAU UNIBANCO') ON CONFLICT DO NOTHING"), p);
    if (banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = :tipo"), p).toInt() > 0) return;
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
        VALUES (:tipo, :bancoBoleto, 'BOLETO FEBRABAN (DEMONSTRAÇÃO)', 0))"), p);
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao,
                                             posicao, tamanho)
        SELECT :tipo * 100 + c.tipo * 50 + c.ordem, :tipo, NULL, c.tipo, c.ordem, c.nome, c.descricao, c.posicao, c.tamanho
          FROM (VALUES (0, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (0, 2, 'MOEDA', 'Moeda', 4, 1),
                       (0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1), (0, 4, 'FATOR_VENCIMENTO', 'Fator Vencimento', 6, 4),
                       (0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10), (0, 6, 'CAMPO_LIVRE', 'Campo Livre', 20, 25),
                       (1, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (1, 2, 'MOEDA', 'Moeda', 4, 1),
                       (1, 3, 'CAMPO_LIVRE', 'Campo Livre', 5, 5), (1, 4, 'CAMPO_LIVRE', 'Campo Livre', 11, 10),
                       (1, 5, 'CAMPO_LIVRE', 'Campo Livre', 22, 10), (1, 6, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1),
                       (1, 7, 'FATOR_VENCIMENTO', 'Fator Vencimento', 34, 4), (1, 8, 'VALOR_DOCUMENTO', 'Valor', 38, 10),
                       (1, 9, 'LINHA_DIGITAVEL_BOLETO', 'Linha Digitável', 1, 47))
               AS c (tipo, ordem, nome, descricao, posicao, tamanho))"), p);
}

// The supplier's Itaú boleto to the sample company, by the boleto rules: its barcode and line.
boleto::TgbCobCodBar BoletoDoFornecedor(const QString& nossoNumero, const QDate& vencimento, qint64 centavos)
{
    using namespace tulva::boleto;
    TgbTitulo t;
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(QString::number(kBancoBoleto));
    conta.CodigoAgencia = QStringLiteral("0350");
    conta.NumeroConta = QStringLiteral("40211");
    conta.DigitoConta = QStringLiteral("3");
    t.Cedente.Nome = QString::fromUtf8(kRazaoFornecedor);
    t.Cedente.NumeroCPFCGC = QStringLiteral("11444777000161");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.Nome = QStringLiteral("Frigorífico Demonstração Ltda");
    t.NumeroDocumento = nossoNumero;
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = nossoNumero;
    t.DataDocumento = QDate::currentDate();
    t.DataVencimento = vencimento;
    t.ValorDocumento = Money::fromCents(centavos);
    return t.CodigoBarra();
}

// Segment J's barcode in a FEBRABAN 240 payment file: the detail records ("3" at position 8) of
// segment J (position 14) that are not its J-52 complement ("52" at 18-19); exactly one expected.
QString CodigoDoSegmentoJ(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(arquivo));
    QStringList codigos;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QString r = QString::fromLatin1(linha).trimmed();
        if (r.size() < kInicioCodigoJ - 1 + kTamanhoCodigo || r.at(7) != u'3' || r.at(13) != u'J' || r.mid(17, 2) == u"52") continue;
        codigos << r.mid(kInicioCodigoJ - 1, kTamanhoCodigo);
    }
    if (codigos.size() != 1)
        throw platform::Error(QStringLiteral("O arquivo %1 tem %2 segmentos J, e não um").arg(arquivo).arg(codigos.size()));
    return codigos.first();
}

} // namespace

QString DemoPagamentoBoleto(const QString& pasta, QTextStream& out)
{
    QDir().mkpath(pasta);
    const QString absoluta = QFileInfo(pasta).absoluteFilePath();
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const int conta = CadastrosPagamento(*banco, EstradaPagamento::Brasil240, absoluta);
    CadastrosBoleto(*banco);

    // This run's title and boleto: the supplier's next number, due in 20 days.
    const int ordem = banco->scalar(QStringLiteral("SELECT count(*) + 1 FROM tulva_fin.titulo_pagar WHERE codigo_fornecedor = :f"),
                                    {{QStringLiteral("f"), kFornecedor}})
                          .toInt();
    const QString numero = QStringLiteral("BOL-%1-%2").arg(kFornecedor).arg(ordem);
    const QString nossoNumero = QStringLiteral("%1").arg(91510000 + ordem, 8, 10, QChar(u'0'));
    const QDate vencimento = QDate::currentDate().addDays(20);
    constexpr qint64 kCentavos = 187540;
    const boleto::TgbCobCodBar codigo = BoletoDoFornecedor(nossoNumero, vencimento, kCentavos);
    QString linha = codigo.LinhaDigitavel();
    linha.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    out << "Boleto of supplier " << kFornecedor << " (bank " << kBancoBoleto << ", R$ 1875,40, due "
        << vencimento.toString(QStringLiteral("dd/MM/yyyy")) << ")" << Qt::endl
        << "  barcode:       " << codigo.Codigo << Qt::endl
        << "  typeable line: " << codigo.LinhaDigitavel() << Qt::endl;

    // The payable and its modality row through the windows, in this process on the demo's session.
    {
        BibliotecaDemonstracao biblioteca(*banco);
        // The detail and its modality window come through titles/' slots, as tulvafat's start-up
        // fills them in the application.
        payables::detail::RegistraJanelaDetalhe();
        payables::modality::RegistraJanelaModalidade();
        payables::titles::TF_Titulo_Pagar lista;
        if (!dynamic_cast<payables::detail::TF_Titulo_Pagar_Detalhe*>(lista.F_Titulo_Pagar_Detalhe)) throw platform::Error(QStringLiteral("A lista de títulos a pagar não tem a janela de detalhe"));
        const QString dia = vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        // Each window the list opens is played by its own roteiro, started before the click.
        const auto joga = [&out](const QString& passos, QPushButton* botao) {
            Roteiro roteiro(ParseRoteiro(passos), out, kLimitePassoMs);
            roteiro.start();
            botao->click();
            roteiro.waitUntilOver();
            if (!roteiro.error().isEmpty()) throw platform::Error(roteiro.error());
            out << "  roteiro: " << roteiro.stepsDone() << " steps, " << roteiro.messages().size() << " messages" << Qt::endl;
        };
        out << "Payable " << numero << " entered in \"Título Pagar Detalhe\" and its boleto row in \"Modalidade de Pagamento\":" << Qt::endl;
        // The title typed and saved: the tab offers "Ad&iciona" once the stored title is opened
        // again, with its value to cover.
        lista.AbreNoTitulo(0); // the list's dataset open, on no title, for the insert
        joga(QStringLiteral("wait F_Titulo_Pagar_Detalhe\n"
                            "type DBEdit15 %1\n"
                            "type DBEdit2 %2\n"
                            "type DBEdit1 %3\n"
                            "type DBDateEdit2 %4\n"
                            "type DBDateEdit3 %4\n"
                            "type DBEdit7 1875,40\n"
                            "click F_Titulo_Pagar_Detalhe/B_Grava\n"
                            "gone F_Titulo_Pagar_Detalhe\n")
                 .arg(QString::fromLatin1(kCodigoEspecie))
                 .arg(kFornecedor)
                 .arg(numero, dia),
             lista.B_Novo);
        const QVariant chave = banco->scalar(
            QStringLiteral("SELECT sequencial_titulo_pagar FROM tulva_fin.titulo_pagar WHERE codigo_fornecedor = :f AND numero_titulo = :n"),
            {{QStringLiteral("f"), kFornecedor}, {QStringLiteral("n"), numero}});
        if (!chave.isValid() || chave.isNull() || !lista.AbreNoTitulo(chave.toDouble()))
            throw platform::Error(QStringLiteral("O título %1 não foi gravado").arg(numero));
        // The stored title changed ("&Altera"): its modality row added and changed.
        joga(QStringLiteral("wait F_Titulo_Pagar_Detalhe\n"
                            "type PageControl1 Modalidade Pagamento\n"
                            // The row on Banco do Brasil, saved: the window's page follows the
                            // paying bank when the row is opened again.
                            "click B_AdicionaModalidade\n"
                            "wait F_Titulo_Pagar_Detalhe_Modalidade\n"
                            "type DBEdit2 1\n"
                            "click B_Grava\n"
                            "gone F_Titulo_Pagar_Detalhe_Modalidade\n"
                            "click B_ModificaModalidade\n"
                            "wait F_Titulo_Pagar_Detalhe_Modalidade\n"
                            // The service first, on the account page the row shows: the títulos
                            // page keeps it locked for modality 31, whose service only a new row
                            // takes by itself.
                            "type rgTipoServicoCCBB Pagamento Diversos\n"
                            "type cbModalidadeBB Pagamento de Títulos de outros Bancos\n"
                            "type dbtCodBancoFornBB %1\n"
                            "type dbtTipoCodBarBB %2\n"
                            "type rgTipoLayoutBB Linha Digitável\n"
                            "type edtCodBarBB %3\n"
                            // Typing the favoured party's name leaves the line's edit, whose exit
                            // cuts it.
                            "type dbeRAZAO_SOCIAL_FAVORECIDO_BB %4\n"
                            "click B_Grava\n"
                            "gone F_Titulo_Pagar_Detalhe_Modalidade\n"
                            "click F_Titulo_Pagar_Detalhe/B_Grava\n"
                            "gone F_Titulo_Pagar_Detalhe\n")
                 .arg(kBancoBoleto)
                 .arg(kTipoCodBar)
                 .arg(linha, QString::fromUtf8(kRazaoFornecedor)),
             lista.B_Altera);
    }

    // The stored title and its row, as the payment file will read them.
    const auto r = banco->exec(QStringLiteral(R"(
        SELECT t.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade, m.codigo_banco_modalidade, m.modalidade_pagamento,
               m.finalidade_doc, m.codigo_banco_fornecedor, m.digito_codigo_barra, m.fator_vencimento, m.valor_documento, m.campo_livre,
               m.linha_digitavel_boleto, m.valor
          FROM tulva_fin.titulo_pagar t
          JOIN tulva_fin.titulo_pagar_modalidade m ON m.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         WHERE t.codigo_fornecedor = :f AND t.numero_titulo = :n)"),
                               {{QStringLiteral("f"), kFornecedor}, {QStringLiteral("n"), numero}});
    if (r.rowCount() != 1)
        throw platform::Error(QStringLiteral("O título %1 foi gravado com %2 modalidades, e não uma").arg(numero).arg(r.rowCount()));
    const qint64 titulo = r.value(0, 0).toLongLong(), modalidade = r.value(0, 1).toLongLong();
    out << "  stored: title " << titulo << ", row " << modalidade << " (paying bank " << r.value(0, 2).toString() << ", modality "
        << r.value(0, 3).toString() << ", service " << r.value(0, 4).toString() << ", " << Valor(r.value(0, 11)) << "), boleto bank "
        << r.value(0, 5).toString() << ", digit " << r.value(0, 6).toString() << ", factor " << r.value(0, 7).toString() << ", value "
        << Valor(r.value(0, 8)) << ", free field " << r.value(0, 9).toString() << Qt::endl
        << "  line stored: " << r.value(0, 10).toString() << Qt::endl;

    // A new payment of today with the title's row, approved, sent from the host's payment window.
    platform::Transaction t(*banco);
    const qint64 pagamento = banco->scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_pagamento_eletronico') + 9000")).toLongLong();
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento,
                                                    data_pagamento, tipo, situacao)
        VALUES (:p, 1, :conta, :p, current_date, 'E', 'A'))"), {{QStringLiteral("p"), pagamento}, {QStringLiteral("conta"), conta}});
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                         id_titulo_pagar_modalidade)
        VALUES (nextval('tulva_fin.sq_item_pagamento_eletronico'), :p, :t, :m))"),
                   {{QStringLiteral("p"), pagamento}, {QStringLiteral("t"), titulo}, {QStringLiteral("m"), modalidade}});
    t.commit();
    out << "Payment " << pagamento << " (Banco do Brasil, account " << conta << ", the boleto) sent through the host:" << Qt::endl;
    const QString arquivo = EnviaPagamento(*banco, pagamento, absoluta, out);

    const QString lido = CodigoDoSegmentoJ(arquivo);
    out << "  CNAB 240 file " << arquivo << Qt::endl
        << "  segment J barcode (positions 18-61): " << lido << Qt::endl
        << "  the boleto's barcode:                " << codigo.Codigo << Qt::endl;
    if (lido != codigo.Codigo)
        throw platform::Error(QStringLiteral("O código de barras do arquivo (%1) não é o do boleto (%2)").arg(lido, codigo.Codigo));
    out << "  the file carries the boleto's barcode" << Qt::endl;
    return arquivo;
}

} // namespace tulva::host
