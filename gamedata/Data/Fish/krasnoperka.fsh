# Красноперка (Scardinius erythrophthalmus)
system name:krasnoperka
name:Красноперка
caught name:красноперку
maximal weight:1500
minimal weight:40
maximal depth:300
minimal depth:30
favourite depth:bottom-15:center-60:top-85
filter:3
status:0
force:2
endurance:65
accuracy:5
day activity:92
night activity:15
price:1
rate:100
valuable weight:100
power:12
experience:1
exp rate:15
<!nsd
Опарыш:95:bio
Хлеб:88:rast
Тесто:88:rast
Муха:85:bio
Кузнечик:60:bio
Червь:75:bio
Манная болтушка:80:rast
Камыш:40:rast
nsd!>
<!bit
utop
tychki
!bit>
<!pr
Манка:Пшено:Отруби
Анис:Ваниль
!pr>
end!Version-1.5
